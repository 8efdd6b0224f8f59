// The theme record as the theme rules read it: the catalogue's Data::Theme.
#pragma once

#include "game/app/catalog/Theme.h"
