#include "model/clean.h"
#include "missing/elsewhere.h"
