// An include that runs back up the layers: the layer check must refuse it.
#pragma once
#include "engine/below.h"
#include "model/same.h"
