/*
 * Fills the game's settings from an XML document and can write such a document itself. The
 * constructor hands the base class a table that pairs each name with the address of a member, and
 * bind fills them in from the text. getDebugGameData wraps a fixed block of elements in a root
 * that carries the seed, and its result is meant to go through the same constructor. A new setting
 * therefore needs a member, a row in the table and, if a game without a host should have it, an
 * element in the block.
 */
#include "game/rules/GameData.h"

namespace quorvale {

namespace {

// Everything inside the root except the seed. With no XML declaration the standard takes the bytes
// as UTF-8, so the Turkish letters must be stored that way, and a & or < within a text would have
// to be escaped. All four boosters are 1, so a game on this document has them all on.
constexpr std::string_view BUILT_IN_ELEMENTS =
    "\t<firstTimeHelp>true</firstTimeHelp>\n"
    "\t<music>true</music>\n"
    "\t<sound>true</sound>\n"
    "\t<bestScore>2031440</bestScore>\n"
    "\t<bestTotal>0</bestTotal>\n"
    "\t<bestRemovedObjects>520</bestRemovedObjects>\n"
    "\t<bestMultiplier>17</bestMultiplier>\n"
    "\t<bestWokenBarrels>34</bestWokenBarrels>\n"
    "\n"
    "\t<text id=\"intro_header\">Talimatlar</text>\n"
    "\t<text id=\"intro_instructions\">Puan kazanmak için uçan şekillere tıklayın!\r\n\r\n"
    "İyi şanslar!</text>\n"
    "\t<text id=\"intro_play_button\">Oyna</text>\n"
    "\t<text id=\"intro_tutorial1_header\">Kontrol</text>\n"
    "\t<text id=\"intro_tutorial1_text\">Nişan almak için fareyi hareket ettirin\r\n\r\n"
    "Gücü belirlemek için tıklayıp basılı tutun\r\n\r\n"
    "Ateş etmek için bırakın</text>\n"
    "\t<text id=\"intro_tutorial2_header\">SEKME</text>\n"
    "\t<text id=\"intro_tutorial2_text\">Mümkün olduğunca çok engelden sekin\r\n\r\n"
    "Çarpanınızı artırmak için altın paralara vurmaya çalışın</text>\n"
    "\t<text id=\"intro_tutorial3_header\">AYDINLATMA</text>\n"
    "\t<text id=\"intro_tutorial3_text\">Gri kovalara girin veya ışıklı çivilere vurarak aydınlatın kovalar\r\n\r\n"
    "Tüm kovalar yandığında bir sonraki seviyeye geçersiniz</text>\n"
    "\t<text id=\"intro_countdown\">Başlama zamanı</text>\n"
    "\n"
    "\t<text id=\"outro_restult\">SONUÇ</text>\n"
    "\t<text id=\"outro_countdown\">Gitme vakti.</text>\n"
    "\t<text id=\"outro_removed_objects\">Kaldırılan Nesneler</text>\n"
    "\t<text id=\"outro_end_multiplier\">Bitiş Çarpanı</text>\n"
    "\t<text id=\"outro_woken_barrels\">Uyandırılan Fıçılar</text>\n"
    "\t<text id=\"outro_total_score\">TOPLAM SKOR</text>\n"
    "\t<text id=\"outro_best_ever\">EN İYİ SKOR</text>\n"
    "\n"
    "\t<text id=\"game_total_points\">Toplam Puan:</text>\n"
    "\t<text id=\"game_level\">SEVİYE</text>\n"
    "\t<text id=\"game_time_is_up\">SÜRE DOLDU</text>\n"
    "\t<text id=\"game_level_no_balls\">TOP KALMADI</text>\n"
    "\t<text id=\"game_level_complete\">SEVİYE TAMAMLANDI!</text>\n"
    "\t<text id=\"game_new_ball\">+1 Top!</text>\n"
    "\t<text id=\"game_level_cleared\">SEVİYE GEÇİLDİ!</text>\n"
    "\n"
    "\t<boosterA>1</boosterA>\n"
    "\t<boosterB>1</boosterB>\n"
    "\t<boosterC>1</boosterC>\n"
    "\t<boosterD>1</boosterD>\n";

} // namespace

GameData::GameData(std::string_view text) {
    // The members already hold their defaults when this body runs, so a name that the document
    // lacks keeps 0 or false. The visible texts have no row here.
    bind(text, {"GameData",
                {{"randomSeed", &randomSeed},
                 {"firstTimeHelp", &firstTimeHelp},
                 {"music", &music},
                 {"sound", &sound},
                 {"bestScore", &bestScore},
                 {"bestTotal", &bestTotal},
                 {"bestRemovedObjects", &bestRemovedObjects},
                 {"bestMultiplier", &bestMultiplier},
                 {"bestWokenBarrels", &bestWokenBarrels},
                 {"boosterA", &boosterA},
                 {"boosterB", &boosterB},
                 {"boosterC", &boosterC},
                 {"boosterD", &boosterD}}});
}

std::string GameData::getDebugGameData(IRandomSource& random, int seed) {
    // 0 and the default of -1 both draw a seed, while 1 and above are used as given and leave the
    // random source untouched.
    if (seed < 1) {
        seed = drawLocalSeed(random);
    }
    return "<gamedata randomseed=\"" + std::to_string(seed) + "\" version=\"1\">\n" + std::string(BUILT_IN_ELEMENTS) +
           "</gamedata>\n";
}

} // namespace quorvale
