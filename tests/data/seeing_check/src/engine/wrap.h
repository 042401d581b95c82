#pragma once
#include "engine/check.h"
