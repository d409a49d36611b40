/*
 * Gives each tile kind its name through a switch with one case per enumerator.
 */
#include "match/typeTiles.h"

namespace ps {

std::string_view EnumName(typeTiles type) {
    // Without a default case, compilers that check enum switches can warn about a kind added
    // without a name.
    switch (type) {
    case typeTiles::NoEffect:
        return "NoEffect";
    case typeTiles::Fire:
        return "Fire";
    case typeTiles::Ice:
        return "Ice";
    case typeTiles::Electric:
        return "Electric";
    case typeTiles::Heal:
        return "Heal";
    case typeTiles::Shield:
        return "Shield";
    case typeTiles::Unit_1:
        return "Unit_1";
    case typeTiles::Poison:
        return "Poison";
    case typeTiles::Bones:
        return "Bones";
    case typeTiles::Unit_2:
        return "Unit_2";
    case typeTiles::Arrow:
        return "Arrow";
    }
    return "Unknown";
}

} // namespace ps
