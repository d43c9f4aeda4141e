#pragma once

#include <QCursor>

// The hand-point cursor that every button of the layouts shows.
QCursor handPointCursor();
