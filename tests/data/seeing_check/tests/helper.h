#pragma once
#include "model/clean.h"
#include "engine/wrap.h"
