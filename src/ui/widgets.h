#pragma once

// The whole widget toolkit, for the source file of a panel.

#include "ui/scene.h"
#include "ui/widgets/bar.h"
#include "ui/widgets/boxes.h"
#include "ui/widgets/button.h"
#include "ui/widgets/canvas.h"
#include "ui/widgets/input_field.h"
#include "ui/widgets/label.h"
#include "ui/widgets/list.h"
#include "ui/widgets/page.h"
#include "ui/widgets/pressable.h"
#include "ui/widgets/scroll_view.h"
#include "ui/widgets/sprite.h"
#include "ui/widgets/toggle.h"
