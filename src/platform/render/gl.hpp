#pragma once
// The GL ES 3 entry points. Only files of platform/render and the screen include this.

#include <GLES3/gl3.h>
