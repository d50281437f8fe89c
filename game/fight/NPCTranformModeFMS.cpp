#include "game/fight/NPCTranformModeFMS.h"
