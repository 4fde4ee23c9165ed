// The network's rules reaching for a window: the layering check must refuse it.
#include "frontend/frm_qrv_lobby.h"
