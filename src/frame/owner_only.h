#pragma once

#include <QFileDevice>

// Files holding the password or patient data are read and written by their owner alone, where
// the platform has such permissions. Set on the open file, so an older, wider file is narrowed
// by its next write; QSaveFile sets them on its temporary file, which then replaces the target.
inline constexpr QFileDevice::Permissions Nur_Eigentuemer =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner;
