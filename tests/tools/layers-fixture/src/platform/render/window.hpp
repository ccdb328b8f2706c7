// Fixture: the platform may include every third-party header, and lower layers written from src/.
#include <GLES2/gl2.h>
#include <SDL2/SDL.h>
#include <box2d/box2d.h>
#include <cairo.h>
#include <curl/curl.h>
#include <httplib.h>
#include <openssl/evp.h>
#include <pango/pangocairo.h>
#include <sqlite3.h>

#include "base/text.hpp"
