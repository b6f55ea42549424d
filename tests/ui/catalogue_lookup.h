// A catalogue control found among a window's children by its name and, for an array element, its
// index: for the windows that keep no lookup of their own.
#pragma once

#include <QObject>
#include <QString>

#include "ports/controls/controls.h"

namespace kav::test {

template <class W = QObject>
W* FindChildControl(const QObject& window, ControlId control)
{
    const QString name = QString::fromLatin1(control.name.data(), qsizetype(control.name.size()));
    for (W* found : window.findChildren<W*>(name))
        if (control.index == kNoIndex || found->property("index").toInt() == control.index) return found;
    return nullptr;
}

}  // namespace kav::test
