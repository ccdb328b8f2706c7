// The test programs' addition to the precompiled header of every target (precompiled.hpp): the test framework.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>
