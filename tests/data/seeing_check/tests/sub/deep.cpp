#include <gtest/gtest.h>
#include "../helper.h"
