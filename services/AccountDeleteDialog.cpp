#include "services/AccountDeleteDialog.h"
