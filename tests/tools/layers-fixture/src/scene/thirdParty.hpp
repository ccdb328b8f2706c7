// Fixture: the third-party headers that only the platform may include.
#include <EGL/egl.h>
#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_image.h>
#include <box2d/box2d.h>
#include <cairo/cairo.h>
#include <curl/curl.h>
#include <httplib.h>
#include <openssl/evp.h>
#include <pango/pangocairo.h>
#include <sqlite3.h>

#include "httplib.h"
