#include "high/high.h"

// #include "stray/stray.h" is only a comment
#include <QWidget>  // planted: Qt where the list does not allow it
#include "high/room/room.h"  // planted: the folder reaches into its own room
