#include "ui/bitmap.h"
