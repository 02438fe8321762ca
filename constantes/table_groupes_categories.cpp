// Extracted once from the category-group table by a script kept out of the tree; the rows may be edited by hand; the
// counts are checked by GroupesCategories.EffectifsDesQuatreVingtQuatorzeGroupes
// (tests/constantes/groupes_categories_test.cpp).
// clang-format off
#include "constantes/groupes_categories.h"

namespace groupes_categories_detail {

// 0xFFFF closes every list. The rows of kDefinitionsGroupes give a number and a bare pointer, no
// length, so the terminator is what tells a reader where to stop: put new members before it and
// never use 0xFFFF as a member. Members are not sorted, as 507 followed by 240 shows, so a binary
// search would miss some.
static const std::uint16_t kListe575[] = {51, 241, 507, 240, 0xFFFF};
static const std::uint16_t kListe576[] = {35, 36, 43, 0xFFFF};
// 585 is also the number of a row in kDefinitionsGroupes. Several lists mix such group numbers
// with numbers that have no row there, and nothing in the list marks the difference.
static const std::uint16_t kListe577[] = {35, 21, 221, 4, 43, 585, 0xFFFF};
static const std::uint16_t kListe578[] = {35, 327, 403, 0xFFFF};
static const std::uint16_t kListe579[] = {51, 513, 511, 306, 302, 0xFFFF};
static const std::uint16_t kListe580[] = {557, 558, 561, 559, 560, 0xFFFF};
static const std::uint16_t kListe581[] = {405, 403, 419, 423, 0xFFFF};
// The number 582 stands in lists 597, 602, 632 and 730, so where it is read as a group, a change
// here reaches those four as well, and through 632 also 600 and 648.
static const std::uint16_t kListe582[] = {71, 69, 0xFFFF};
static const std::uint16_t kListe584[] = {35, 279, 327, 435, 634, 619, 636, 349, 329, 0xFFFF};
static const std::uint16_t kListe585[] = {152, 175, 156, 173, 435, 151, 0xFFFF};
static const std::uint16_t kListe586[] = {170, 174, 171, 0xFFFF};
static const std::uint16_t kListe587[] = {238, 688, 243, 245, 244, 241, 242, 246, 0xFFFF};
static const std::uint16_t kListe588[] = {239, 471, 507, 508, 0xFFFF};
static const std::uint16_t kListe589[] = {154, 174, 35, 0xFFFF};
static const std::uint16_t kListe590[] = {157, 164, 168, 155, 169, 156, 167, 166, 172, 165, 0xFFFF};
static const std::uint16_t kListe591[] = {168, 173, 0xFFFF};
// These six numbers all appear in list 590 too, but are written out again; a change to one list
// does not carry over to the other.
static const std::uint16_t kListe592[] = {157, 164, 167, 155, 166, 168, 0xFFFF};
static const std::uint16_t kListe593[] = {136, 155, 169, 443, 0xFFFF};
static const std::uint16_t kListe594[] = {326, 323, 325, 0xFFFF};
static const std::uint16_t kListe595[] = {53, 62, 61, 0xFFFF};
// Made up entirely of group numbers. Expanded, 636, 633 and 635 give five members each, 15 in all,
// with no overlap.
static const std::uint16_t kListe596[] = {636, 633, 635, 0xFFFF};
static const std::uint16_t kListe597[] = {510, 373, 374, 68, 83, 725, 724, 119, 120, 333, 582, 0xFFFF};
static const std::uint16_t kListe598[] = {163, 270, 755, 0xFFFF};
static const std::uint16_t kListe599[] = {90, 513, 390, 349, 697, 280, 0xFFFF};
// Holds six numbers that have rows of their own: 631, 637, 632, 578, 619 and 611. Two of them lead
// further, 632 to 582 and 638, and 611 to 636, 633 and 635, so a full expansion goes three lists
// deep.
static const std::uint16_t kListe600[] = {631, 637, 632, 45, 131, 133, 109, 112, 578, 279, 619, 435, 423, 419, 611, 151, 205, 0xFFFF};
static const std::uint16_t kListe601[] = {285, 396, 411, 439, 0xFFFF};
static const std::uint16_t kListe602[] = {510, 582, 120, 129, 109, 285, 0xFFFF};
static const std::uint16_t kListe603[] = {614, 41, 114, 400, 401, 416, 417, 418, 446, 447, 449, 448, 0xFFFF};
static const std::uint16_t kListe604[] = {69, 89, 84, 297, 0xFFFF};
static const std::uint16_t kListe605[] = {45, 299, 46, 0xFFFF};
static const std::uint16_t kListe606[] = {45, 49, 0xFFFF};
static const std::uint16_t kListe607[] = {302, 303, 304, 305, 306, 307, 0xFFFF};
static const std::uint16_t kListe608[] = {307, 302, 305, 0xFFFF};
static const std::uint16_t kListe609[] = {510, 45, 310, 68, 83, 635, 0xFFFF};
static const std::uint16_t kListe610[] = {180, 187, 0xFFFF};
// The three groups of list 596 plus 389 and 404, thus 17 members once expanded.
static const std::uint16_t kListe611[] = {636, 633, 389, 635, 404, 0xFFFF};
static const std::uint16_t kListe612[] = {148, 113, 120, 121, 0xFFFF};
static const std::uint16_t kListe613[] = {119, 121, 120, 332, 228, 513, 288, 510, 0xFFFF};
static const std::uint16_t kListe614[] = {139, 137, 141, 115, 127, 144, 0xFFFF};
static const std::uint16_t kListe615[] = {121, 129, 131, 132, 226, 0xFFFF};
static const std::uint16_t kListe616[] = {109, 112, 334, 335, 129, 123, 133, 149, 0xFFFF};
static const std::uint16_t kListe617[] = {133, 63, 0xFFFF};
static const std::uint16_t kListe618[] = {129, 132, 131, 133, 0xFFFF};
static const std::uint16_t kListe619[] = {337, 375, 233, 0xFFFF};
// List 722 repeats 11 of these 17 numbers; the six it leaves out are 478, 698, 491, 489, 552 and
// 490.
static const std::uint16_t kListe621[] = {478, 487, 480, 481, 453, 483, 452, 485, 486, 488, 698, 491, 489, 552, 492, 490, 454, 0xFFFF};
static const std::uint16_t kListe622[] = {480, 481, 454, 488, 483, 484, 485, 0xFFFF};
static const std::uint16_t kListe623[] = {490, 478, 0xFFFF};
static const std::uint16_t kListe624[] = {41, 327, 449, 347, 0xFFFF};
static const std::uint16_t kListe625[] = {35, 502, 21, 30, 349, 697, 36, 0xFFFF};
static const std::uint16_t kListe626[] = {510, 45, 385, 71, 129, 513, 343, 0xFFFF};
static const std::uint16_t kListe627[] = {510, 90, 0xFFFF};
static const std::uint16_t kListe628[] = {179, 178, 177, 189, 0xFFFF};
static const std::uint16_t kListe629[] = {542, 537, 539, 538, 0xFFFF};
static const std::uint16_t kListe630[] = {267, 264, 266, 265, 0xFFFF};
static const std::uint16_t kListe631[] = {51, 208, 323, 746, 0xFFFF};
static const std::uint16_t kListe632[] = {510, 68, 83, 368, 725, 724, 582, 466, 86, 119, 120, 333, 129, 110, 493, 455, 285, 94, 90, 638, 0xFFFF};
static const std::uint16_t kListe633[] = {390, 394, 395, 396, 397, 0xFFFF};
static const std::uint16_t kListe634[] = {387, 697, 0xFFFF};
static const std::uint16_t kListe635[] = {406, 409, 410, 411, 412, 0xFFFF};
static const std::uint16_t kListe636[] = {436, 437, 438, 439, 440, 0xFFFF};
static const std::uint16_t kListe637[] = {75, 73, 74, 0xFFFF};
static const std::uint16_t kListe638[] = {87, 93, 218, 219, 89, 84, 91, 92, 744, 0xFFFF};
// A list with the terminator alone: the group has a valid pointer and no members, unlike the rows
// whose pointer is null. List 654 is the same.
static const std::uint16_t kListe639[] = {0xFFFF};
static const std::uint16_t kListe640[] = {333, 412, 397, 440, 0xFFFF};
static const std::uint16_t kListe641[] = {109, 334, 0xFFFF};
// A chain of groups: 645 contains 646, which contains 151 and 208. Expanded in full, this list
// gives 151, 208, 242, 508, 550 and 324.
static const std::uint16_t kListe642[] = {645, 550, 324, 0xFFFF};
static const std::uint16_t kListe643[] = {151, 550, 324, 0xFFFF};
static const std::uint16_t kListe644[] = {151, 468, 0xFFFF};
static const std::uint16_t kListe645[] = {646, 242, 508, 0xFFFF};
static const std::uint16_t kListe646[] = {151, 208, 0xFFFF};
static const std::uint16_t kListe647[] = {646, 550, 324, 0xFFFF};
static const std::uint16_t kListe648[] = {35, 634, 279, 619, 327, 435, 349, 339, 347, 217, 36, 37, 41, 21, 222, 419, 225, 383, 343, 152, 156, 175, 236, 423, 209, 652, 261, 272, 631, 587, 594, 611, 641, 632, 280, 1, 286, 603, 614, 289, 291, 45, 713, 301, 298, 318, 112, 131, 133, 468, 426, 342, 475, 480, 499, 354, 369, 385, 378, 502, 500, 517, 518, 521, 700, 733, 377, 100, 739, 0xFFFF};
// Names 614 directly and again through 603, whose list contains it. A full expansion therefore
// meets the members of 614 twice, which matters to code that counts or collects them.
static const std::uint16_t kListe649[] = {151, 470, 340, 362, 232, 231, 282, 317, 0xFFFF};
static const std::uint16_t kListe650[] = {320, 321, 0xFFFF};
static const std::uint16_t kListe651[] = {498, 35, 167, 502, 0xFFFF};
static const std::uint16_t kListe652[] = {211, 212, 215, 213, 214, 216, 0xFFFF};
// Spells out 302 to 307, the six members of list 607, instead of naming 607, so a member added
// there must be added here separately if both are to agree.
static const std::uint16_t kListe653[] = {513, 307, 306, 302, 303, 304, 305, 434, 335, 464, 514, 341, 227, 463, 420, 424, 358, 257, 696, 0xFFFF};
static const std::uint16_t kListe654[] = {0xFFFF};
static const std::uint16_t kListe703[] = {171, 157, 164, 167, 172, 174, 0xFFFF};
static const std::uint16_t kListe722[] = {480, 454, 488, 492, 483, 485, 453, 452, 486, 487, 481, 0xFFFF};
static const std::uint16_t kListe723[] = {157, 164, 175, 0xFFFF};
static const std::uint16_t kListe728[] = {724, 725, 727, 0xFFFF};
static const std::uint16_t kListe729[] = {608, 45, 510, 513, 0xFFFF};
static const std::uint16_t kListe730[] = {582, 90, 86, 466, 0xFFFF};
// 735, 636 and 619 are group numbers here. None of the lists leads back to itself through such
// numbers; a new one must keep it so, or a recursive expansion would not end.
static const std::uint16_t kListe734[] = {735, 318, 51, 510, 68, 109, 334, 112, 71, 119, 120, 333, 129, 493, 285, 94, 90, 636, 389, 404, 279, 151, 35, 36, 21, 30, 619, 0xFFFF};
static const std::uint16_t kListe735[] = {470, 222, 1, 208, 317, 0xFFFF};
static const std::uint16_t kListe737[] = {45, 205, 53, 113, 148, 631, 510, 404, 406, 390, 436, 321, 0xFFFF};
static const std::uint16_t kListe742[] = {740, 741, 0xFFFF};
static const std::uint16_t kListe745[] = {746, 499, 0xFFFF};
static const std::uint16_t kListe761[] = {209, 652, 217, 0xFFFF};

// Rows are in ascending number order, with gaps. From 575 to 654 the index is the number minus
// 575, so 654 is at index 79; after that the rule fails, 703 being at index 80 and 761 at 93.
// Groups 583, 620, 753 and 754 have a null pointer instead of a list, to be tested before reading
// members. kNbGroupes must match the 94 rows: a smaller value does not compile, while a larger one
// silently adds zeroed rows at the end, which also breaks the ascending order.
const DefinitionGroupe kDefinitionsGroupes[kNbGroupes] = {
    {575, kListe575},
    {576, kListe576},
    {577, kListe577},
    {578, kListe578},
    {579, kListe579},
    {580, kListe580},
    {581, kListe581},
    {582, kListe582},
    {583, nullptr},
    {584, kListe584},
    {585, kListe585},
    {586, kListe586},
    {587, kListe587},
    {588, kListe588},
    {589, kListe589},
    {590, kListe590},
    {591, kListe591},
    {592, kListe592},
    {593, kListe593},
    {594, kListe594},
    {595, kListe595},
    {596, kListe596},
    {597, kListe597},
    {598, kListe598},
    {599, kListe599},
    {600, kListe600},
    {601, kListe601},
    {602, kListe602},
    {603, kListe603},
    {604, kListe604},
    {605, kListe605},
    {606, kListe606},
    {607, kListe607},
    {608, kListe608},
    {609, kListe609},
    {610, kListe610},
    {611, kListe611},
    {612, kListe612},
    {613, kListe613},
    {614, kListe614},
    {615, kListe615},
    {616, kListe616},
    {617, kListe617},
    {618, kListe618},
    {619, kListe619},
    {620, nullptr},
    {621, kListe621},
    {622, kListe622},
    {623, kListe623},
    {624, kListe624},
    {625, kListe625},
    {626, kListe626},
    {627, kListe627},
    {628, kListe628},
    {629, kListe629},
    {630, kListe630},
    {631, kListe631},
    {632, kListe632},
    {633, kListe633},
    {634, kListe634},
    {635, kListe635},
    {636, kListe636},
    {637, kListe637},
    {638, kListe638},
    {639, kListe639},
    {640, kListe640},
    {641, kListe641},
    {642, kListe642},
    {643, kListe643},
    {644, kListe644},
    {645, kListe645},
    {646, kListe646},
    {647, kListe647},
    {648, kListe648},
    {649, kListe649},
    {650, kListe650},
    {651, kListe651},
    {652, kListe652},
    {653, kListe653},
    {654, kListe654},
    {703, kListe703},
    {722, kListe722},
    {723, kListe723},
    {728, kListe728},
    {729, kListe729},
    {730, kListe730},
    {734, kListe734},
    {735, kListe735},
    {737, kListe737},
    {742, kListe742},
    {745, kListe745},
    {753, nullptr},
    {754, nullptr},
    {761, kListe761},
};

}  // namespace groupes_categories_detail
