#pragma once
// What UI scripts need to know about the game's screens (engine/platform/script
// sees nodes and layouts only): a layout-backed screen keeps its timeline
// manager itself (UiBase::getAnimationManager), not in its user object.

#include "engine/platform/script/UiScriptRunner.h"

frond::UiScriptSettings gameScriptSettings();
