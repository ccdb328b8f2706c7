// The test programs' addition to the precompiled header of every target (precompiled.hpp): the test framework, and
// where the tests find the sources and the build.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/paths.hpp"
