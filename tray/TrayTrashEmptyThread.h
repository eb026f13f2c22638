#pragma once
// The tray agent's emptying worker: only the user's own Trash, every entry,
// no ignore list and no volumes.
#include "tasks/QTrashEmptyThread.h"

namespace tray {

class QTrashEmptyThread : public ::QTrashEmptyThread
{
    Q_OBJECT
public:
    explicit QTrashEmptyThread(QObject *parent = nullptr) : ::QTrashEmptyThread(parent, Scope::UserTrashOnly) {}
};

} // namespace tray
