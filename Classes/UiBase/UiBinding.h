#pragma once
// Helpers for the layout binding contract of screens, dialogs and cells.
//
//   bool onAssignLayoutMember(Ref* target, const char* memberName, Node* node) override {
//       if (target != this) return false;
//       UI_BIND_MEMBER("bgSprite", frond::Sprite*, bgSprite_);
//       return false;
//   }
//
// A member whose node has the wrong kind is stored as null, logged with the
// assertion line, and still entered in the node map.

#include <cstring>

#include "engine/base/Log.h"

#define UI_BIND_MEMBER(NAME, TYPE, FIELD)                  \
    do {                                                   \
        if (std::strcmp(memberName, NAME) == 0) {          \
            FIELD = dynamic_cast<TYPE>(node);              \
            if (!FIELD) FROND_LOG_ASSERTION();             \
            pushNodeToMap(NAME, FIELD);                    \
            return true;                                   \
        }                                                  \
    } while (false)

// Resolves the control handler called NAME to the member function METHOD.
#define UI_BIND_HANDLER(NAME, METHOD)                                                     \
    do {                                                                                  \
        if (std::strcmp(selectorName, NAME) == 0) {                                       \
            return [this](frond::Ref* sender, frond::ControlEvent event) { METHOD(sender, event); }; \
        }                                                                                 \
    } while (false)
