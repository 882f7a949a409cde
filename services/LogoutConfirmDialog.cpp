#include "services/LogoutConfirmDialog.h"
