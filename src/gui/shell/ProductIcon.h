#pragma once

#include <QIcon>

// The product icon: a ledger sheet with an "S", drawn so that no image file
// is needed.
QIcon ProductIcon();
QPixmap ProductPixmap(int size);
