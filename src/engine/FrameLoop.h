#pragma once

#include <QAbstractAnimation>

namespace solvira {

/// Steps the world on Qt's animation clock, so that components and QML animations keep one time, real or virtual.
class FrameLoop : public QAbstractAnimation {
public:
    int duration() const override { return -1; }

protected:
    void updateCurrentTime(int milliseconds) override;

private:
    int previous_ = 0;
    bool stepping_ = false;
};

}  // namespace solvira
