// A game with recording fakes behind the boxes and small windows under test, and a way to act
// on a modal window while it is shown.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QTimer>
#include <functional>
#include <memory>

#include "ports/game.h"
#include "tests/fakes/recording_services.h"
#include "ui/dialogs/game_dialogs.h"

namespace kav::ui::testing {

// The brown of the boxes' and small windows' backgrounds.
inline const QColor kBrown(107, 99, 74);

class DialogFixture : public ::testing::Test {
protected:
    DialogFixture() { g->services = fakes.AsServices(); }

    // Puts the Qt boxes in place of the fake ones.
    void UseRealBoxes() { g->services.dialogs = &dialogs; }

    // Runs `act` on the modal window of type W as soon as the next one is shown.
    template <class W>
    void WhenShown(std::function<void(W*)> act)
    {
        QTimer::singleShot(0, [act] {
            auto* window = qobject_cast<W*>(QApplication::activeModalWidget());
            ASSERT_NE(window, nullptr) << "no modal " << W::staticMetaObject.className() << " is shown";
            act(window);
        });
    }

    fakes::FakeServices fakes;
    std::unique_ptr<Game> g = std::make_unique<Game>();
    GameDialogs dialogs{*g, nullptr};
};

}  // namespace kav::ui::testing
