#include "game/fight/states/NPCTranformModeFMS.h"
