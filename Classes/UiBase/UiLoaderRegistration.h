#pragma once
// Registers a layout-backed class's loader with the layout factory at start-up,
// so that the asset validator loads every layout with every class of the game:
//
//   UI_REGISTER_GAME_LOADER(SettingDialog, "SettingDialog")
//
// at namespace scope in the class's source file.

#include "Scene/UiFactory.h"
#include "UiBase/UiLoader.h"
#include "engine/layout/NodeLoader.h"

#define UI_REGISTER_GAME_LOADER(Type, className)                                                         \
    namespace {                                                                                          \
    [[maybe_unused]] const bool kGameLoaderRegistered##Type = (UiFactory::addGameLoaderRegistrar(        \
                                                                   [](frond::NodeLoaderLibrary& library) { \
                                                                       library.registerNodeLoader(         \
                                                                           className, UiLoader<Type>::loader()); \
                                                                   }),                                    \
                                                               true);                                    \
    }
