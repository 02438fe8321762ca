// Extracted once from the usage-mark label tables by a script kept out of the tree; the rows may be edited by hand; the
// counts are checked by LibellesMarques.Recomptes (tests/detections/libelles_test.cpp).
// clang-format off
#include "constantes/libelles_marques.h"

namespace {
// One row per mark, filled by position. Four columns share a type, so swapped texts compile
// without an error; keep to the member order when adding a row. Mark 165 reads "Québ.",
// "québécois", "Québec", "Emploi québécois" and article 257.
struct Ligne {
  // Used as an unchecked index into five arrays, so it must stay below kNbMarques. The highest row
  // is 271, which needs at least 272 entries.
  std::uint16_t marque;
  const char16_t* abrege;
  // The wording has no single grammatical form: "en chimie" and "dans le commerce" are phrases,
  // "ancien" and "belge" are adjectives, and "emploi militaire" brings its own noun. A sentence
  // built around this text has to allow for each of these.
  const char16_t* enPhrase;
  // The marks that EstMarqueDomaine accepts have their name in capitals, as "CHIMIE", except 258,
  // "ferroviaire". Letter case is therefore no substitute for that test.
  const char16_t* nom;
  const char16_t* description;
  // Not unique to a mark: 138, 139 and 140 share 251, and 175 and 270 share 1294, so a number
  // cannot be turned back into a mark. The value is 0 for the marks of EstMarqueDomaine and
  // EstMarqueModulatrice, and also for 188, 189 and 269.
  std::int32_t article;
};
// Gaps are legal: 6, 8 and 136, for instance, have no row. Rows can stand in any order, but a mark
// listed twice would keep its last row. The 84 marks of kDomaine in groupes_marques.cpp each have
// a row here, yet nothing in the code links the two lists, so a new subject field has to be
// entered in both under the same number.
const Ligne kLignes[] = {
    {0, u"ADMIN.", u"en administration", u"ADMINISTRATION", u"", 0},
    {1, u"AÉRON.", u"en aéronautique", u"AÉRONAUTIQUE", u"", 0},
    {2, u"AGRIC.", u"en agriculture", u"AGRICULTURE", u"", 0},
    {3, u"ANAT.", u"en anatomie", u"ANATOMIE", u"", 0},
    {4, u"ANTHROP.", u"en anthropologie", u"ANTHROPOLOGIE", u"", 0},
    {5, u"ANTIQ.", u"dans l’Antiquité", u"ANTIQUITÉ", u"", 0},
    {7, u"ARCHIT.", u"en architecture", u"ARCHITECTURE", u"", 0},
    {9, u"ASTROL.", u"en astrologie", u"ASTROLOGIE", u"", 0},
    {10, u"ASTRON.", u"en astronomie", u"ASTRONOMIE", u"", 0},
    {11, u"ASTRONAUT.", u"en astronautique", u"ASTRONAUTIQUE", u"", 0},
    {12, u"AUDIOV.", u"en audiovisuel", u"AUDIOVISUEL", u"", 0},
    {13, u"AUTOM.", u"dans le domaine de l’automobile", u"AUTOMOBILE", u"", 0},
    {16, u"BIOCHIM.", u"en biochimie", u"BIOCHIMIE", u"", 0},
    {17, u"BIOL.", u"en biologie", u"BIOLOGIE", u"", 0},
    {18, u"BOT.", u"en botanique", u"BOTANIQUE", u"", 0},
    {22, u"BX-ARTS", u"dans les beaux-arts", u"BEAUX-ARTS", u"", 0},
    {24, u"CHASSE", u"dans le domaine de la chasse", u"CHASSE", u"", 0},
    {25, u"CHIM.", u"en chimie", u"CHIMIE", u"", 0},
    {26, u"CHIR.", u"en chirurgie", u"CHIRURGIE", u"", 0},
    {27, u"CHORÉGR.", u"en chorégraphie", u"CHORÉGRAPHIE", u"", 0},
    {28, u"CIN.", u"en cinéma", u"CINÉMA", u"", 0},
    {29, u"COMM.", u"dans le commerce", u"COMMERCE", u"", 0},
    {31, u"COMPTAB.", u"en comptabilité", u"COMPTABILITÉ", u"", 0},
    {32, u"CONSTR.", u"en construction", u"CONSTRUCTION", u"", 0},
    {33, u"CUIS.", u"en cuisine", u"CUISINE", u"", 0},
    {37, u"DR.", u"en droit", u"DROIT", u"", 0},
    {44, u"ÉCOL.", u"en écologie", u"ÉCOLOGIE", u"", 0},
    {45, u"ÉCON.", u"en économie", u"ÉCONOMIE", u"", 0},
    {46, u"ÉLECTR.", u"dans le domaine de l’électricité", u"ÉLECTRICITÉ", u"", 0},
    {47, u"ÉLECTRON.", u"en électronique", u"ÉLECTRONIQUE", u"", 0},
    {49, u"FÉOD.", u"emploi féodal", u"FÉODALITÉ", u"", 0},
    {51, u"FIN.", u"en finances", u"FINANCES", u"", 0},
    {52, u"GÉNÉT.", u"en génétique", u"GÉNÉTIQUE", u"", 0},
    {53, u"GÉOGR.", u"en géographie", u"GÉOGRAPHIE", u"", 0},
    {54, u"GÉOL.", u"en géologie", u"GÉOLOGIE", u"", 0},
    {55, u"GÉOM.", u"en géométrie", u"GÉOMÉTRIE", u"", 0},
    {58, u"GRAMM.", u"en grammaire", u"GRAMMAIRE", u"", 0},
    {60, u"HÉRALD.", u"en héraldique", u"HÉRALDIQUE", u"", 0},
    {61, u"HIST.", u"en histoire", u"HISTOIRE", u"", 0},
    {64, u"HORTIC.", u"en horticulture", u"HORTICULTURE", u"", 0},
    {65, u"IMPRIM.", u"en imprimerie", u"IMPRIMERIE", u"", 0},
    {66, u"INFORM.", u"en informatique", u"INFORMATIQUE", u"", 0},
    {67, u"JEUX", u"dans le domaine des jeux", u"JEUX", u"", 0},
    {69, u"LING.", u"en linguistique", u"LINGUISTIQUE", u"", 0},
    {70, u"LITT.", u"en littérature", u"LITTÉRATURE", u"", 0},
    {72, u"LOG.", u"dans le domaine de la logique", u"LOGIQUE", u"", 0},
    {73, u"MAR.", u"dans la marine", u"MARINE", u"", 0},
    {74, u"MATH.", u"en mathématiques", u"MATHÉMATIQUES", u"", 0},
    {76, u"MÉD.", u"en médecine", u"MÉDECINE", u"", 0},
    {77, u"MÉTALL.", u"en métallurgie", u"MÉTALLURGIE", u"", 0},
    {80, u"MÉTÉOR.", u"en météorologie", u"MÉTÉOROLOGIE", u"", 0},
    {81, u"MILIT.", u"emploi militaire", u"MILITAIRE", u"", 0},
    {82, u"MINÉR.", u"en minéralogie", u"MINÉRALOGIE", u"", 0},
    {83, u"MUS.", u"en musique", u"MUSIQUE", u"", 0},
    {84, u"MYTH.", u"dans la mythologie", u"MYTHOLOGIE", u"", 0},
    {88, u"OPT.", u"dans le domaine de l’optique", u"OPTIQUE", u"", 0},
    {90, u"PALÉONT.", u"en paléontologie", u"PALÉONTOLOGIE", u"", 0},
    {91, u"PATHOL.", u"en pathologie", u"PATHOLOGIE", u"", 0},
    {92, u"PÊCHE", u"dans le domaine de la pêche", u"PÊCHE", u"", 0},
    {94, u"PÉTR.", u"dans le domaine pétrolier", u"PÉTROLE", u"", 0},
    {95, u"PHARM.", u"en pharmacologie", u"PHARMACIE", u"", 0},
    {96, u"PHILOS.", u"en philosophie", u"PHILOSOPHIE", u"", 0},
    {98, u"PHON.", u"en phonétique", u"PHONÉTIQUE", u"", 0},
    {99, u"PHOT.", u"en photographie", u"PHOTOGRAPHIE", u"", 0},
    {100, u"PHYS.", u"en physique", u"PHYSIQUE", u"", 0},
    {102, u"PHYSIOL.", u"en physiologie", u"PHYSIOLOGIE", u"", 0},
    {104, u"POLIT.", u"en politique", u"POLITIQUE", u"", 0},
    {105, u"PRÉHIST.", u"dans la préhistoire", u"PRÉHISTOIRE", u"", 0},
    {108, u"PSYCHOL.", u"en psychologie", u"PSYCHOLOGIE", u"", 0},
    {109, u"RELIG.", u"emploi religieux", u"RELIGION", u"", 0},
    {111, u"RHÉT.", u"en rhétorique", u"RHÉTORIQUE", u"", 0},
    {112, u"SC.", u"en sciences", u"SCIENCES", u"", 0},
    {114, u"SOCIOL.", u"en sociologie", u"SOCIOLOGIE", u"", 0},
    {115, u"SPORTS", u"dans les sports", u"SPORTS", u"", 0},
    {116, u"STAT.", u"en statistiques", u"STATISTIQUE", u"", 0},
    {117, u"SYLV.", u"en sylviculture", u"SYLVICULTURE", u"", 0},
    {118, u"TECHN.", u"emploi technique", u"TECHNIQUE", u"", 0},
    {119, u"TÉLÉCOMM.", u"dans les télécommunications", u"TÉLÉCOMMUNICATIONS", u"", 0},
    {121, u"TEXTILE.", u"dans le domaine du textile", u"TEXTILE", u"", 0},
    {123, u"THÉÂTRE", u"dans le théâtre", u"THÉÂTRE", u"", 0},
    {131, u"ZOOL.", u"en zoologie", u"ZOOLOGIE", u"", 0},
    {132, u"Absol.", u"", u"Absolument", u"Emploi d’un verbe sans le complément normalement attendu", 849},
    {133, u"Affect.", u"affectif", u"Affectueux", u"Emploi affectueux, utilisé entre intimes", 650},
    {134, u"Afr.", u"africain", u"Afrique", u"Emploi africain", 1055},
    {135, u"Anc.", u"ancien", u"Anciennement", u"Désigne une réalité aujourd’hui disparue", 650},
    {137, u"Antilles", u"antillais", u"Antilles", u"Emploi antillais", 1056},
    {138, u"", u"Argotique", u"Argot", u"Relié au langage particulier d’un groupe professionnel ou social fermé", 251},
    {139, u"", u"dans l’argot scolaire", u"Argot scolaire", u"Relié au langage du domaine scolaire", 251},
    {140, u"", u"dans l’argot militaire", u"Argot militaire", u"Relié au langage du domaine militaire", 251},
    {141, u"Belg.", u"belge", u"Belgique", u"Emploi belge", 684},
    {142, u"", u"breton", u"Bretagne", u"Emploi breton", 840},
    {143, u"Cour.", u"courant", u"Courant", u"Emploi courant, par opposition à un emploi plus rare ou plus spécialisé", 650},
    {145, u"Didact.", u"didactique", u"Didactique", u"Employé dans une situation de transmission de savoir", 650},
    {146, u"Diffam.", u"diffamatoire", u"Diffamatoire", u"Désigne un état ou une caractéristique, d’une façon qui véhicule un préjugé raciste", 254},
    {148, u"Emphat.", u"emphatique", u"Emphatique", u"Emploi porteur d’une plus grande intensité, par rapport à un emploi plus neutre", 650},
    {149, u"Enfantin", u"enfantin", u"Enfantin", u"Employé par de jeunes enfants ou lorsqu’on s’adresse à eux", 650},
    {150, u"Fam.", u"familier", u"Familier", u"Employé dans un discours articulé sans cérémonie et avec un bon nombre de libertés langagières", 681},
    {151, u"Fig.", u"figuré", u"Figuré", u"Emploi figuré, souvent métaphorique, surtout employé pour obtenir un effet poétique ou littéraire", 650},
    {153, u"Iron.", u"ironique", u"Ironique", u"Employé de façon ironique, par antiphrase", 675},
    {154, u"Sout.", u"soutenu", u"Soutenu", u"Employé dans une communication de registre élevé", 682},
    {155, u"Louisiane", u"louisianais", u"Louisiane", u"Emploi louisianais", 256},
    {156, u"Mod.", u"moderne", u"Moderne", u"Employé dans la langue moderne, par opposition à un sens plus ancien.", 650},
    {157, u"Par anal.", u"analogique", u"Par analogie", u"Emploi étendu à une autre réalité sur la base d’une ressemblance", 650},
    {158, u"Par euphém.", u"euphémique", u"Par euphémisme", u"Employé par pudeur, pour éviter de choquer", 673},
    {159, u"Par ext.", u"extensif", u"Par extension", u"Emploi dérivé dont le sens est plus large que le sens principal ou original", 650},
    {160, u"Par plais.", u"plaisant", u"Par plaisanterie", u"Employé pour se moquer légèrement, sans méchanceté", 650},
    {161, u"Péj.", u"péjoratif", u"Péjoratif", u"Employé pour parler d’une chose ou d’une personne en mauvaise part, pour la dénigrer", 254},
    {165, u"Québ.", u"québécois", u"Québec", u"Emploi québécois", 257},
    {166, u"Marque de commerce", u"marque de commerce", u"Marque de commerce", u"Marque de commerce", 750},
    {170, u"Région.", u"régional", u"Régional", u"Emploi régional", 256},
    {171, u"Spécial.", u"spécial", u"Spécialement", u"Emploi dérivé dont le sens est plus restreint que le sens principal ou original", 650},
    {172, u"Très fam.", u"très familier", u"Très familier", u"Désigne un juron ou une expression souvent liée à la sexualité ou à la scatologie, qu’il est inapproprié d’employer, sauf dans une communication très libre, entre intimes", 683},
    {173, u"Abusif", u"abusif", u"Abusif", u"Emploi abusif", 1173},
    {174, u"Acadie", u"acadien", u"Acadie", u"Emploi acadien", 1054},
    {175, u"Critiqué", u"Critiqué", u"Critiqué", u"Emploi critiqué par certains grammairiens", 1294},
    {176, u"Émotif", u"émotif", u"Émotif", u"Emploi porteur d’une charge émotive", 650},
    {177, u"France", u"français", u"France", u"Emploi français (de France)", 840},
    {178, u"", u"lyonnais", u"Lyon", u"Emploi lyonnais", 840},
    {179, u"", u"méridional", u"Midi", u"Emploi du Midi (France)", 840},
    {183, u"Suisse", u"suisse", u"Suisse", u"Emploi suisse", 685},
    {184, u"", u"du nord de la France", u"Nord", u"Emploi du Nord (France)", 840},
    {185, u"", u"provençal", u"Provence", u"Emploi provençal", 840},
    {186, u"Rare", u"rare", u"Rare", u"Emploi peu fréquent, qui n’appartient généralement ni aux vocabulaires de spécialité ni à un registre particulier", 650},
    {187, u"Vieilli", u"vieilli", u"Vieilli", u"Encore compris par la population en général, mais surtout employé par les locuteurs les plus âgés", 250},
    {188, u"", u"", u"Types", u"", 0},
    {189, u"", u"", u"Générique", u"", 0},
    {190, u"", u"", u"Ensemble", u"Marque d’usage", 650},
    {191, u"", u"", u"Élément", u"Marque d’usage", 650},
    {192, u"Vx", u"vieux", u"Vieux", u"N’est plus compris par la population en général et n’est plus employé, sauf pour obtenir un effet littéraire", 250},
    {194, u"", u"ou", u"ou", u"", 0},
    {196, u"ÉDUC.", u"en éducation", u"ÉDUCATION", u"", 0},
    {230, u"sauf", u"sauf", u"sauf", u"", 0},
    {232, u"", u"surtout", u"surtout", u"", 0},
    {238, u"", u"", u"aussi", u"", 0},
    {248, u"parfois", u"parfois", u"parfois", u"", 0},
    {249, u"occas.", u"occasionnellement", u"occasionnellement", u"", 0},
    {250, u"souvent", u"souvent", u"souvent", u"", 0},
    {251, u"habituellement", u"habituellement", u"habituellement", u"", 0},
    {253, u"", u"régional", u"Dialectal", u"Emploi régional", 256},
    {254, u"", u"plutôt soutenu", u"Plutôt soutenu", u"Emploi qui se rapproche du registre soutenu", 682},
    {255, u"", u"plutôt familier", u"Plutôt familier", u"Emploi qui se rapproche du registre familier", 681},
    {256, u"Off.", u"offensant", u"Offensant", u"Emploi qui constitue une insulte", 254},
    {258, u"", u"emploi ferroviaire", u"ferroviaire", u"", 0},
    {259, u"INT", u"dans le domaine de l’Internet", u"INTERNET", u"", 0},
    {269, u"", u"", u"Censurable", u"", 0},
    {270, u"CritiquéQC", u"critiqué au Québec", u"Critiqué au Québec", u"Emploi critiqué au Québec", 1294},
    {271, u"Néol.", u"néologique", u"Néologisme", u"Appellation d’une réalité nouvelle encore peu fixée dans l’usage", 669},
};
}  // namespace

namespace {
// Turns the rows into one array per column, indexed by mark, so that a caller can take a single
// column and read it without searching the rows. The unnamed namespace is needed:
// libelles_categories.cpp defines different types under the names Ligne and Tables, and with
// external linkage the program would hold two conflicting definitions of each.
struct Tables {
  // Unlike the rows, which point to literals, these arrays own their converted texts. References
  // handed out by the accessors point into these members, so nothing may resize or rebuild them
  // after construction.
  TableLibellesMarques abreges, enPhrase, noms, descriptions;
  // The braces set the entries to 0 whatever storage the object has. The constructor fills the
  // text arrays but not this one, so a mark without a row reads 0 from here.
  std::array<std::int32_t, kNbMarques> articles{};
  Tables() {
    // Gives unlisted marks one common text in each array. The list holds pointers so that fill
    // acts on the members, and the order of the four is free. The step must come before the rows,
    // because it overwrites each slot.
    for (auto* t : {&enPhrase, &descriptions, &noms, &abreges}) t->fill(kdt::ChaineN(u""));
    // Each text is converted to kdt::ChaineN here, once, and later reads convert nothing. For mark
    // 150 the pass writes "familier" to enPhrase[150], "Familier" to noms[150], "Fam." to
    // abreges[150] and 681 to articles[150].
    for (const Ligne& l : kLignes) {
      enPhrase[l.marque] = kdt::ChaineN(l.enPhrase);
      descriptions[l.marque] = kdt::ChaineN(l.description);
      noms[l.marque] = kdt::ChaineN(l.nom);
      abreges[l.marque] = kdt::ChaineN(l.abrege);
      articles[l.marque] = l.article;
    }
  }
};
// The single way to the tables: each accessor below goes through it, so whichever is called first
// pays for building all five arrays, even if it wants only one.
const Tables& LesTables() {
  // Built once even when several threads arrive together, since C++ makes the later ones wait; it
  // is constant from then on and read without a lock. It is destroyed at program exit. A static
  // object that reads labels in its destructor must have called an accessor before its own
  // construction ended, so that it is destroyed first.
  static const Tables tables;
  return tables;
}
}  // namespace

// Returns the array itself by reference. Bind the result to a reference: a plain auto variable
// would copy kNbMarques texts. The index is not checked here or in the accessors that follow, so
// the caller must keep the mark below kNbMarques.
const TableLibellesMarques& NomsMarquesAbreges() { return LesTables().abreges; }
// The form meant to stand inside running text: mark 37 gives "en droit" here, against "DR." from
// NomsMarquesAbreges and "DROIT" from NomsMarques.
const TableLibellesMarques& NomsMarquesEnPhrase() { return LesTables().enPhrase; }
const TableLibellesMarques& NomsMarques() { return LesTables().noms; }
const TableLibellesMarques& DescriptionsMarques() { return LesTables().descriptions; }
// A 0 does not tell whether a mark is known: 37 has a row whose article is 0, while 6 has no row
// and reads 0 as well.
const std::array<std::int32_t, kNbMarques>& ArticlesGuideMarques() { return LesTables().articles; }
