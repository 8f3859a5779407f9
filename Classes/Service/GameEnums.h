#pragma once
// The game enums live with the rules; this name stays for the screens that include it.
#include "Rules/GameEnums.h"
