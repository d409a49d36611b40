/*
 * Turns one content section into typed settings for the screen navigation, the gameplay screen,
 * the title, the results and the gold display. Read starts from a value that holds the defaults
 * and goes through the section object by object, each with a reader of its own. Small tables pair
 * a key with a reference to the field it fills, and the helpers walk them, so most keys are tied
 * to their field in a single row. A problem does not stop the reading: it stays with the reader,
 * and the caller has to look there before relying on the result.
 */
#include "app/content/ScreensContent.h"

#include "app/content/ContentValues.h"
#include "platform/content/ContentReader.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace ps {
namespace {

// A section's fields of one kind, each under its key; one left out of the content keeps the
// default it has.
struct ColorField {
    // Relative to the reader the table is used with: "/textColor" is read under gameplay, title,
    // results and gold, and gives four separate values.
    std::string_view key;
    // Refers into the section being built, so a table must not outlive it. The tables in Read are
    // temporaries that last for one helper call.
    Color& field;
};
struct TextField {
    std::string_view key;
    std::string& field;
};
struct EaseField {
    std::string_view key;
    Ease& field;
};

// Each field is both fallback and target: its present value goes into the read and the result
// replaces it. The loop variable is const, but the write still goes through, since the reference
// member leads to a field that is not const.
void ReadColors(ContentReader& r, std::initializer_list<ColorField> fields) {
    for (const ColorField& f : fields)
        f.field = ContentValues::ReadColor(r, f.key, f.field);
}

void ReadTexts(ContentReader& r, std::initializer_list<TextField> fields) {
    for (const TextField& f : fields)
        f.field = r.String(f.key, f.field);
}

// Passes no fallback, unlike ReadTexts, so a default given in the header does not stand in for a
// text the content leaves out. Moving a row between the two helpers changes whether the content
// must carry that key.
void RequiredTexts(ContentReader& r, std::initializer_list<TextField> fields) {
    for (const TextField& f : fields)
        f.field = r.RequiredString(f.key);
}

void ReadEases(ContentReader& r, std::initializer_list<EaseField> fields) {
    for (const EaseField& f : fields)
        f.field = r.Enum(f.key, f.field, ContentValues::EaseChoices());
}

} // namespace

ScreensContent ScreensContent::Read(ContentReader& r) {
    ScreensContent s;
    // Starts from the default already in s, as the other optional reads do. The lower bound of 100
    // also keeps a zero size out.
    s.referenceResolution =
        ContentValues::ReadVec2(r, "/referenceResolution", s.referenceResolution, {.min = 100, .max = 10000});
    s.matchWidthOrHeight = r.Float("/matchWidthOrHeight", s.matchWidthOrHeight, {.min = 0, .max = 1});
    // This and the next three values belong to the UIControllerSettings base, so they sit at the
    // top of the section and not in an object of their own. A duration of 0 is within range.
    s.AnimationDuration = r.Float("/AnimationDuration", s.AnimationDuration, {.min = 0, .max = 5});
    s.AnimationEase = r.Enum("/AnimationEase", s.AnimationEase, ContentValues::EaseChoices());
    s.FlashDuration = r.Float("/FlashDuration", s.FlashDuration, {.min = 0, .max = 5});
    s.FlashEase = r.Enum("/FlashEase", s.FlashEase, ContentValues::EaseChoices());

    // Required, unlike the layout, results and gold objects, because the timer warning and the
    // texts inside it have no fallback here.
    ContentReader g = r.RequiredObject("/gameplay");
    Gameplay& gp = s.gameplay;
    gp.timerWarning = g.RequiredInt("/timerWarning", {.min = 0, .max = 60});
    ReadEases(g, {{"/easeTurnInfoIN", gp.easeTurnInfoIN},
                  {"/easeTurnInfoOUT", gp.easeTurnInfoOUT},
                  {"/easeTurnInfoMancheIN", gp.easeTurnInfoMancheIN},
                  {"/easeTurnInfoMancheOUT", gp.easeTurnInfoMancheOUT}});
    RequiredTexts(g, {{"/turnPlayerText", gp.turnPlayerText},
                      {"/turnOpponentText", gp.turnOpponentText},
                      {"/text1", gp.text1},
                      {"/text2", gp.text2},
                      {"/text3", gp.text3},
                      {"/tutoWarningText", gp.tutoWarningText}});
    ReadColors(g, {{"/bannerColor", gp.bannerColor},
                   {"/textColor", gp.textColor},
                   {"/timerColor", gp.timerColor},
                   {"/warningColor", gp.warningColor},
                   {"/lifeBackColor", gp.lifeBackColor}});

    ContentReader lay = r.Object("/layout");
    Layout& l = s.layout;
    l.edge = lay.Float("/edge", l.edge, {.min = 0, .max = 300});
    l.rowGap = lay.Float("/rowGap", l.rowGap, {.min = 0, .max = 200});
    l.worldMargin = lay.Float("/worldMargin", l.worldMargin, {.min = 0, .max = 300});
    // The range ends at 1, which means no shrinking at all. With the default 0.5 a banner 400
    // units wide goes down to 200 and no further.
    l.bannerMinScale = lay.Float("/bannerMinScale", l.bannerMinScale, {.min = 0.1f, .max = 1});
    l.boardGap = lay.Float("/boardGap", l.boardGap, {.min = 0, .max = 200});

    // The title screen, its matchmaking view and the versus intro. The waits of the fake search
    // and the intro's curve have no default: they are the content's to set.
    ContentReader t = r.RequiredObject("/title");
    TitleScreen::Content& title = s.title;
    ReadTexts(t, {{"/title", title.title},
                  {"/playText", title.playText},
                  {"/versusText", title.versusText},
                  {"/nameCutText", title.nameCutText},
                  {"/notSavedText", title.notSavedText}});
    title.timeLookingForPlayer =
        ContentValues::RequiredInterval(t, "/timeLookingForPlayer", {.min = 0, .max = 60});
    title.maxCharacter = t.Int("/maxCharacter", title.maxCharacter, {.min = 1, .max = 40});
    title.delayStart = t.Float("/delayStart", title.delayStart, {.min = 0, .max = 10});
    // The enum type is spelled out because there is no fallback argument to deduce it from.
    title.effectEnd = t.RequiredEnum<Ease>("/effectEnd", ContentValues::EaseChoices());
    ReadColors(t, {{"/backColor", title.backColor},
                   {"/buttonColor", title.buttonColor},
                   {"/textColor", title.textColor},
                   {"/playerColor", title.playerColor},
                   {"/opponentColor", title.opponentColor},
                   {"/emblemColor", title.emblemColor}});

    ContentReader res = r.Object("/results");
    ResultScreens::Content& results = s.results;
    ReadTexts(res, {{"/successTitle", results.successTitle},
                    {"/gameOverTitle", results.gameOverTitle},
                    {"/rankLabel", results.rankLabel},
                    {"/collectText", results.collectText},
                    {"/doubleText", results.doubleText},
                    {"/continueText", results.continueText}});
    ReadColors(res, {{"/backColor", results.backColor},
                     {"/successColor", results.successColor},
                     {"/gameOverColor", results.gameOverColor},
                     {"/textColor", results.textColor},
                     {"/buttonColor", results.buttonColor},
                     {"/doubleColor", results.doubleColor},
                     {"/goldColor", results.goldColor}});

    ContentReader gold = r.Object("/gold");
    ReadColors(gold, {{"/backColor", s.gold.backColor},
                      {"/coinColor", s.gold.coinColor},
                      {"/textColor", s.gold.textColor}});
    return s;
}

} // namespace ps
