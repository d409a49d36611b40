/*
 * Fills a MatchContent from the match section, keeping the struct's defaults for optional values
 * and leaving problems in the reader. Each side is read by ReadSide, which seeds its tower with
 * the side's colour before ReadTower applies the content's overrides. Read then checks the role of
 * each side, which ReadSide cannot judge because it serves both.
 */
#include "app/content/MatchContent.h"

#include "app/content/ContentValues.h"
#include "platform/content/ContentReader.h"

namespace ps {
namespace {

MatchContent::Tower ReadTower(ContentReader r, const MatchContent::Tower& fallback) {
    // Starts from the caller's look, so a key left out keeps that value and not necessarily the
    // struct's default.
    MatchContent::Tower t = fallback;
    t.wallColor = ContentValues::ReadColor(r, "/wallColor", t.wallColor);
    t.roofColor = ContentValues::ReadColor(r, "/roofColor", t.roofColor);
    t.radius = r.Float("/radius", t.radius, {.min = 0.2, .max = 3});
    t.height = r.Float("/height", t.height, {.min = 0.5, .max = 10});
    t.rings = r.Int("/rings", t.rings, {.min = 1, .max = 12});
    t.piecesPerRing = r.Int("/piecesPerRing", t.piecesPerRing, {.min = 3, .max = 24});
    t.explosionColor = ContentValues::ReadColor(r, "/explosionColor", t.explosionColor);
    return t;
}

MatchContent::Side ReadSide(ContentReader r) {
    MatchContent::Side s;
    s.typePlayer = r.RequiredEnum<TypePlayer>("/typePlayer", ContentValues::SideChoices());
    s.color_Player = ContentValues::RequiredColor(r, "/color_Player");
    // Both intervals share these bounds: [1, 3] passes, while [3, 1] is reported and becomes (1,
    // 1).
    const ContentRange seconds{.min = 0, .max = 30};
    s.timeThinkingFirstMove = ContentValues::RequiredInterval(r, "/timeThinkingFirstMove", seconds);
    s.timeThinkingSecondMove = ContentValues::RequiredInterval(r, "/timeThinkingSecondMove", seconds);
    MatchContent::Tower look;
    // The roof takes the side's colour unless /tower/roofColor says otherwise, so color_Player
    // must be read before this point.
    look.roofColor = s.color_Player;
    s.tower = ReadTower(r.Object("/tower"), look);
    return s;
}

} // namespace

MatchContent MatchContent::Read(ContentReader& r) {
    MatchContent m;
    m.UA = r.Bool("/UA", m.UA);
    if (r.Has("/layerTile")) {
        // Cleared so that the content's list replaces the default "Tile" and is not added to it;
        // without the key the default stays.
        m.layerTile.clear();
        for (ContentReader item : r.RequiredItems("/layerTile", {.min = 1}))
            m.layerTile.push_back(item.RequiredString(""));
    }
    m.movePerPlayer = r.Int("/movePerPlayer", m.movePerPlayer, {.min = 1, .max = 10});
    const ContentRange turn{.min = 1, .max = 120};
    m.TimeTurnTutorial = r.Float("/TimeTurnTutorial", m.TimeTurnTutorial, turn);
    m.timeTurn = r.Float("/timeTurn", m.timeTurn, turn);
    m.lifePlayersTuto = r.RequiredInt("/lifePlayersTuto", {.min = 1, .max = 100000});
    m.lifePlayers = r.RequiredInt("/lifePlayers", {.min = 1, .max = 100000});
    m.rangeGoldWin = ContentValues::RequiredInterval(r, "/rangeGoldWin", {.min = 0, .max = 1e6});
    m.delayEndScreen = r.Float("/delayEndScreen", m.delayEndScreen, {.min = 0, .max = 30});
    m.countStartplayerBegin =
        r.Int("/countStartplayerBegin", m.countStartplayerBegin, {.min = 0, .max = 1000});
    // Only a lower bound here and on the next value: 0 is accepted and no maximum is set.
    m.lvlInter = r.RequiredInt("/lvlInter", {.min = 0});
    m.lvlRating = r.RequiredInt("/lvlRating", {.min = 0});
    m.player = ReadSide(r.RequiredObject("/player"));
    m.opponents = ReadSide(r.RequiredObject("/opponents"));
    // The turn order is always the human side, then the computer side, and only a computer
    // side chooses tiles by itself: any other pairing would leave a side that never plays.
    if (r.Has("/player/typePlayer") && m.player.typePlayer != TypePlayer::Player)
        r.Expected("/player/typePlayer", "\"Player\" (the human side)");
    // As with the human side above, a wrong role is reported but stays in m; only the problem
    // tells the caller.
    if (r.Has("/opponents/typePlayer") && m.opponents.typePlayer != TypePlayer::Opponent_IA)
        r.Expected("/opponents/typePlayer", "\"Opponent_IA\" (the computer side)");
    return m;
}

} // namespace ps
