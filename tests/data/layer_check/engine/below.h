// Qt below the Qt side: the layer check must refuse it.
#pragma once
#include <QString>
#include "platform/dc.h"
