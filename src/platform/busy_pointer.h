#pragma once

#include <QApplication>

// The busy pointer over every window of the program for as long as the guard lives; guards
// nest, so an inner exchange ending early leaves an outer one's pointer busy.
class Sanduhr {
public:
    Sanduhr() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Sanduhr() { QApplication::restoreOverrideCursor(); }
    Sanduhr(const Sanduhr&) = delete;
    Sanduhr& operator=(const Sanduhr&) = delete;
};

// Runs a wait under the busy pointer and hands its result back: the pointer covers the wait
// only and is normal again before anything about it is shown.
template <typename Warten> auto Wartend(Warten&& warten) {
    const Sanduhr sanduhr;
    return warten();
}
