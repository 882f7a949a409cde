#include "board/HowToPlayDialogUI.h"
