/*
 * Declares the French side of the personal dictionary: the attributes of its words, the flexion
 * panels, the word categories and the wording of their labels. Small builders (A, Avec, Groupe,
 * ModeleVerbe) serve the DonneAttributs functions to assemble trees of choices.
 * DeclareStructuresDicosPersoFR registers these in a StructuresDicosPerso, where a category number
 * ties together a list, a panel and the labels; StructuresDicosPersoFR runs it for the shared
 * object. Until a declaration has run, DonneSortePanneauGenreSeul gives 0.
 */
#include "dico/perso/declarations_dico_perso_fr.h"

#include <initializer_list>
#include <mutex>
#include <string>

#include "dico/perso/forme_canonique_perso_fr.h"

namespace {

using rdico::AttributDicoPerso;
using rdico::AttributsDicoPerso;
using rdico::ListeAttributsDicoPerso;

// Belongs to the process, not to one StructuresDicosPerso: a further declaration overwrites it
// with the number of its own panel.
std::uint8_t SortePanneauGenreSeul = 0;

ChaineLocalisable L(const std::string& texte, const std::string& contexte = std::string()) {
  return {texte, contexte, texte.empty() ? std::string() : "VerbFR"};
}

// "<span class="exemple">(ex. : …)</span>" after a label.
std::string Ex(const std::string& libelle, const std::string& exemples) {
  // The no-break space keeps the colon beside "ex." when the line wraps. `exemples` is inserted as
  // it is, so the callers' italic tags survive.
  return libelle + " <span class=\"exemple\">(ex.\u00A0: " + exemples + ")</span>";
}

// An attribute with its exported names.
AttributDicoPerso A(std::uint32_t trait, const std::string& libelle, std::uint32_t second,
                    std::initializer_list<const char*> exportees = {}) {
  AttributDicoPerso a(L(libelle), trait, second, ChaineLocalisable(), kdt::ChaineN(u""));
  const std::vector<const char*> noms(exportees);
  // Without a name the exported string stays the empty one given above. One or two names are
  // taken; a longer list would set nothing.
  if (noms.size() == 1) a.MetsChaineExportee(kdt::ChaineN(noms[0]), 6);
  if (noms.size() == 2) a.MetsChainesExportees(kdt::ChaineN(noms[0]), kdt::ChaineN(noms[1]), 6);
  return a;
}

// A parent with its children (group type and flag of the children).
AttributDicoPerso Avec(AttributDicoPerso parent, int type, bool drapeau,
                       std::initializer_list<AttributDicoPerso> enfants) {
  bool premier = true;
  for (const AttributDicoPerso& e : enfants) {
    // Type and flag are passed with the first child alone, the others going through the shorter
    // overload; an empty list would pass neither.
    if (premier)
      parent.AjouteSousAttribut(e, type, drapeau);
    else
      parent.AjouteSousAttribut(e);
    premier = false;
  }
  return parent;
}

AttributsDicoPerso Groupe(int type, bool drapeau, std::initializer_list<AttributDicoPerso> attributs) {
  AttributsDicoPerso g;
  bool premier = true;
  for (const AttributDicoPerso& a : attributs) {
    if (premier)
      g.AjouteSousAttribut(a, type, drapeau);
    else
      g.AjouteSousAttribut(a);
    premier = false;
  }
  return g;
}

// The context string names the verb for translators. Both the capitalised name and the verb itself
// are exported names, "Finir" and "finir" for trait 811.
AttributDicoPerso ModeleVerbe(std::uint32_t trait, const char* verbe, std::uint32_t second, const char* exporte,
                              const std::string& description) {
  AttributDicoPerso a(
      L(verbe, std::string("Verbe modèle d'un verbe au dictionnaire personnel (à traduire en <i>") + verbe + "</i>)"),
      trait, second, L(description), kdt::ChaineN(u""));
  a.MetsChainesExportees(kdt::ChaineN(exporte), kdt::ChaineN(verbe), 6);
  return a;
}

}  // namespace

// ---- category labels ---------------------------------------------------------------

kdt::ChaineN DonneSuffixeGenreNombre(std::uint32_t style, std::uint8_t masque) {
  // Mask bits: 1 masculine singular, 2 masculine plural, 4 feminine singular, 8 feminine plural,
  // in the order of flexions 1 to 4 of the panel declared below.
  if (masque == 0) return kdt::ChaineN(u"");
  // Style bits: 1 asks for the gender, 2 for the number, 4 for the short wording, 8 for the gender
  // to be written even when all four forms are set.
  const bool abrege = style & 4;
  auto texte = [abrege](const char* court, const char* long_) { return kdt::ChaineN(abrege ? court : long_); };
  const bool tous = (masque & 15) == 15;
  kdt::ChaineN suffixe(u"");
  // A gender is named when both its forms are set: with style 5, mask 3 gives " m." and mask 12 "
  // f.". For mask 15, style 5 writes nothing and style 13 " m. f.".
  if (style & 1) {
    if (tous) {
      if (style & 8) suffixe += texte(" m. f.", " masculin et féminin");
    } else if ((masque & 3) == 3) {
      suffixe += texte(" m.", " masculin");
    } else if ((masque & 12) == 12) {
      suffixe += texte(" f.", " féminin");
    }
  }
  // Mask 5, both singulars, gives " s." in short style and mask 10 " pl."; with all four forms no
  // number is distinctive, so none is written.
  if ((style & 2) && !tous) {
    if ((masque & 5) == 5)
      suffixe += texte(" s.", " singulier");
    else if ((masque & 10) == 10)
      suffixe += texte(" pl.", " pluriel");
  }
  return suffixe;
}

namespace rdico {

// Bit 8 is added to the local `style` for nouns, proper nouns and trade names, so they show both
// genders where other categories stay bare: with style 5 and mask 15 a noun reads "n. m. f." and
// an adjective "adj.", before any translation.
kdt::ChaineN CategDicoPersoFR::DonneLibelle(const ContextePerso* contexte, std::uint32_t style, bool raisonSociale,
                                            std::uint8_t masque) const {
  kdt::ChaineN libelle;
  if (raisonSociale) {
    // This label replaces the category's own and does not go through Localiser, so it stays French
    // whatever the context.
    libelle = kdt::ChaineN((style & 4) ? "n. comm." : "nom commercial");
    style |= 8;
  } else {
    libelle = Localiser(contexte, (style & 4) ? Abreviation() : LibelleComplet());
    if (No() == kCategPersoNom || No() == kCategPersoNomPropre) style |= 8;
  }
  return libelle + DonneSuffixeGenreNombre(style, masque);
}

}  // namespace rdico

std::shared_ptr<rdico::CategDicoPersoFR> CreeCategDicoPersoFR(std::uint32_t no, std::uint8_t sorte,
                                                              const ChaineLocalisable& nom,
                                                              const ChaineLocalisable& libelle,
                                                              const ChaineLocalisable& abreviation) {
  return std::make_shared<rdico::CategDicoPersoFR>(no, sorte, nom, libelle, abreviation);
}

std::uint8_t DonneSortePanneauGenreSeul() { return SortePanneauGenreSeul; }

// ---- attribute lists ---------------------------------------------------------------

ListeAttributsDicoPerso DonneAttributsCommunsFR(const rdico::StructuresDicosPerso& structures) {
  // Starts from the common list already in `structures` and adds the French choices to it.
  // "Ligature" and "Élision" have trait 0 and no exported name: they are headings over the three
  // attributes below each.
  ListeAttributsDicoPerso liste = structures.attributs;
  liste.Ajoute(
      Groupe(3, false,
             {Avec(A(0, "Ligature", 0), 1, true,
                   {A(10, "Ligature obligatoire", 1, {"LigatureObligatoire"}),
                    A(11, "Ligature interdite", 0, {"LigatureInterdite"}),
                    A(12, "Ligature facultative", 0, {"LigatureFacultative"})}),
              Avec(A(0, "Élision", 0), 1, true,
                   {A(20, "Permet élision", 1, {"PermetElision"}), A(21, "Empêche élision", 0, {"EmpecheElision"}),
                    A(22, "Force élision", 0, {"ForceElision"})})}));
  return liste;
}

// Each category's list numbers its traits in a hundred of its own, here 501 to 531. Exported names
// repeat between lists, "Chose" being 501 here and 711 for abbreviations, so a name identifies a
// trait only together with its category.
ListeAttributsDicoPerso DonneAttributsNom() {
  return ListeAttributsDicoPerso(
      Groupe(2, false,
             {Avec(A(501, Ex("Chose ou concept", "<i>bijou</i>, <i>beurre</i>, <i>joie</i>"), 1, {"Chose"}), 2, false,
                   {A(502, Ex("Entité non comptable", "<i>beurre</i>, <i>joie</i>"), 0, {"Entite"}),
                    A(503, Ex("Diplôme", "<i>B.Sc.</i>,<i> M. Sc. éd.</i>"), 0, {"Diplome"})}),
              Avec(A(511, Ex("Personne", "<i>fillette</i>, <i>linguiste</i>"), 1, {"Personne"}), 2, false,
                   {A(512, Ex("Fonction sociale", "<i>linguiste</i>"), 0, {"Fonction"})}),
              A(520, Ex("Animal", "<i>panthère</i>"), 0, {"Animal"}),
              A(531, Ex("Unité de mesure", "<i>km/h</i>, <i>kg</i>"), 0, {"UniteMesure"})}));
}

ListeAttributsDicoPerso DonneAttributsAdjectif() {
  return ListeAttributsDicoPerso(
      Groupe(2, false,
             {Avec(A(102, Ex("Nom d’habitant", "<i>Belge</i>, <i>Chinois</i>"), 0, {"Habitant"}), 2, false,
                   {A(101, Ex("Langue", "<i>chinois</i>"), 0, {"Langue"})})}));
}

ListeAttributsDicoPerso DonneAttributsInterjection() {
  return ListeAttributsDicoPerso(Groupe(1, false,
                                        {A(301, Ex("Réaction émotive", "<i>zut</i>"), 0, {"Sensation"}),
                                         A(302, Ex("Message à autrui", "<i>allo</i>"), 0, {"Message"}),
                                         A(303, Ex("Bruit", "<i>dring</i>"), 1, {"Bruit"})}));
}

// Trait 201 has two exported names, the spelling without the accent and the one with it.
ListeAttributsDicoPerso DonneAttributsAdverbe() {
  return ListeAttributsDicoPerso(Groupe(2, false,
                                        {A(201, Ex("De manière", "<i>poliment</i>"), 1, {"Maniere", "Manière"}),
                                         A(202, Ex("De temps", "<i>aujourd’hui</i>"), 0, {"Temps"}),
                                         A(203, Ex("De lieu", "<i>partout</i>"), 0, {"Lieu"})}));
}

ListeAttributsDicoPerso DonneAttributsLocutionLatine() {
  return ListeAttributsDicoPerso(
      Groupe(1, false, {A(402, "Adjectif", 0, {"Adjectif"}), A(401, "Adverbe", 1, {"Adverbe"})}));
}

ListeAttributsDicoPerso DonneAttributsNomPropre() {
  return ListeAttributsDicoPerso(
      Groupe(1, false,
             {A(601, "Nom de famille", 1, {"Famille"}), A(611, "Prénom", 0, {"Prenom"}),
              A(621, "Raison sociale", 0, {"Compagnie"}), A(631, "Marque de produit", 0, {"Marque"}),
              Avec(A(641, "Nom de lieu", 0, {"Lieu"}), 2, false,
                   {A(649, "Bâtiment ou édifice", 0, {"BatimentOuEdifice"}),
                    A(642, "Voie de circulation", 0, {"VoieDeCirculation"}), A(643, "Ville", 0, {"Ville"}),
                    A(644, "Ile", 0, {"Ile"}), A(645, "Pays/Région", 0, {"Region"}),
                    A(647, "Plan ou cours d’eau", 0, {"CoursDeau"}), A(646, "Astre", 0, {"CorpsCeleste"})}),
              Avec(A(651, Ex("Gentilé", "<i>Turc</i>"), 0, {"Habitant"}), 2, false,
                   {A(652, Ex("Langue", "<i>grec</i>"), 0, {"Langue"})}),
              A(662, "Titre d’œuvre", 0, {"TitreOeuvre"}), A(671, "Autre", 0, {"Autre"})}));
}

// Parallels the noun list under other traits: 711 to 713 for 501 to 503, 721 and 722 for 511 and
// 512. Some exported names differ, "NonComptable" against "Entite" and "FonctionSociale" against
// "Fonction".
ListeAttributsDicoPerso DonneAttributsSigle() {
  return ListeAttributsDicoPerso(
      Groupe(1, false,
             {A(701, Ex("Raison sociale", "<i>ONU</i>"), 0, {"Compagnie"}),
              Avec(A(711, Ex("Chose ou concept", "<i>O.P.A.</i>, <i>ADN</i>"), 0, {"Chose"}), 2, false,
                   {A(712, "Entité non comptable", 0, {"NonComptable"}),
                    A(713, Ex("Diplôme", "<i>B.Sc.</i>, <i>M. Sc. éd.</i>"), 1, {"Diplome"})}),
              Avec(A(721, Ex("Personne", "<i>G.I.G.</i>, <i>O.P.</i>"), 1, {"Personne"}), 2, false,
                   {A(722, Ex("Fonction sociale", "<i>O.P.</i>"), 1, {"FonctionSociale"})})}));
}

ListeAttributsDicoPerso DonneAttributsVerbe() {
  const std::string ir = "Choisissez ce modèle si votre verbe se termine par <b>-ir</b> et que, comme ";
  ListeAttributsDicoPerso liste;
  liste.Ajoute(Groupe(
      3, false,
      {Avec(A(0, "Se conjugue comme…", 0), 1, false,
            {ModeleVerbe(801, "aimer", 1, "Aimer",
                         "Choisissez ce modèle si votre verbe, comme <b>aimer</b>, se termine par <b>-er</b>."),
             ModeleVerbe(811, "finir", 0, "Finir",
                         ir + "<b>finir</b>, il fait <b>-issait</b> à l’imparfait de l’indicatif\u00A0: <b>il "
                              "finissait</b>. Si votre verbe ne fait pas <b>-issait</b> à l’imparfait, choisissez "
                              "plutôt <b>courir</b> comme modèle (<b>il courait</b>)."),
             ModeleVerbe(821, "courir", 0, "Courir",
                         ir + "<b>courir</b>, il ne fait pas <b>-issait</b> à l’imparfait de l’indicatif\u00A0: "
                              "<b>il courait</b>. Si votre verbe fait <b>-issait</b> à l’imparfait, choisissez "
                              "plutôt <b>finir</b> comme modèle (<b>il finissait</b>)."),
             ModeleVerbe(831, "rendre", 0, "Rendre",
                         "Choisissez ce modèle si votre verbe, comme <b>rendre</b>, ne se termine ni par <b>-er</b> "
                         "ni par <b>-ir</b>.")})}));
  // Trait 841 has no label and no exported name and sits under an equally bare parent with trait
  // 0, in a second group of type 4. The nesting is built from the inside, each level being
  // complete before it is handed to the next.
  AttributDicoPerso modele(ChaineLocalisable(), 841, 0, ChaineLocalisable(), kdt::ChaineN(u""));
  AttributDicoPerso tete(ChaineLocalisable(), 0, 0, ChaineLocalisable(), kdt::ChaineN(u""));
  tete.AjouteSousAttribut(modele, 4, false);
  AttributsDicoPerso second;
  second.AjouteSousAttribut(tete, 4, false);
  liste.Ajoute(second);
  return liste;
}

// The same three choices twice: the second set adds 10 to the traits of the first and "Reforme" to
// its exported names, without which the two would clash within one category.
ListeAttributsDicoPerso DonneAttributsPrefixe() {
  return ListeAttributsDicoPerso(
      Groupe(3, false,
             {Avec(A(0, "Graphie traditionnelle", 0), 1, false,
                   {A(903, "Le trait d’union est facultatif", 1, {"FacultTDU"}),
                    A(901, "Requiert le trait d’union", 0, {"BesoinTDU"}),
                    A(902, "Ne requiert jamais le trait d’union", 0, {"ErreurTDU"})}),
              Avec(A(0, "Graphie rectifiée", 0), 1, false,
                   {A(913, "Le trait d’union est facultatif", 1, {"FacultTDUReforme"}),
                    A(911, "Requiert le trait d’union", 0, {"BesoinTDUReforme"}),
                    A(912, "Ne requiert jamais le trait d’union", 0, {"ErreurTDUReforme"})})}));
}

// ---- the declaration ---------------------------------------------------------------

void DeclareStructuresDicosPersoFR(rdico::StructuresDicosPerso& s) {
  s.AjoutLangue(kLangueFrancais, L("Français", "Langue possible au dico perso"));
  s.AjoutAttributs(kLangueFrancais, DonneAttributsCommunsFR(s));
  using Constructeur = ListeAttributsDicoPerso (*)();
  // The position gives the category number: c = 4 calls kListes[3], the adverb list, which matches
  // row {4, "Adverbe"} of kCategories. Moving an entry here would give a category the attributes
  // of another.
  constexpr Constructeur kListes[] = {DonneAttributsNom,     DonneAttributsAdjectif,       DonneAttributsInterjection,
                                      DonneAttributsAdverbe, DonneAttributsLocutionLatine, DonneAttributsNomPropre,
                                      DonneAttributsSigle,   DonneAttributsVerbe,          DonneAttributsPrefixe};
  for (std::uint32_t c = 1; c <= 9; ++c) s.AjoutAttributs(kLangueFrancais, c, kListes[c - 1]());
  const std::vector<rdico::PanneauFlexions::BoutonSelection> boutons = {
      {L("masculin et féminin"), {1, 2, 3, 4}}, {L("masculin"), {1, 2}}, {L("féminin"), {3, 4}}};
  rdico::PanneauFlexions genreNombre;
  genreNombre.boutons = boutons;
  genreNombre.flexions = {{1, L("m. s."), L("masculin singulier")},
                          {2, L("m. pl."), L("masculin pluriel")},
                          {3, L("f. s."), L("féminin singulier")},
                          {4, L("f. pl."), L("féminin pluriel")}};
  const std::uint8_t sorteGenreNombre = s.AjoutPanneau(genreNombre);
  // Has the same buttons but no form filled in. No category below uses this panel; its number is
  // handed out through DonneSortePanneauGenreSeul.
  rdico::PanneauFlexions genreSeul;
  genreSeul.boutons = boutons;
  SortePanneauGenreSeul = s.AjoutPanneau(genreSeul);
  const std::uint8_t defaut = s.sortePanneauDefaut;
  struct Categorie {
    std::uint32_t no;
    const char* nom;
    const char* libelle;
    const char* abreviation;
    bool genreNombre;
  };
  // The rows are not in number order; `no` is what links a row to its attribute list. The last
  // column chooses the gender and number panel or, when false, the structures' default one.
  constexpr Categorie kCategories[] = {
      {2, "Adjectif", "adjectif", "adj.", true},
      {4, "Adverbe", "adverbe", "adv.", false},
      {3, "Interjection", "interjection", "interj.", false},
      {1, "Nom", "nom", "n.", true},
      {5, "Locution latine", "", "", true},
      {6, "Nom propre", "nom propre", "n. pr.", true},
      {7, "Sigle ou acronyme", "nom", "n.", true},
      {8, "Verbe", "verbe", "v.", false},
      {9, "Préfixe", "préfixe", "préf.", false},
  };
  for (const Categorie& c : kCategories)
    s.AjoutCategDicoPerso(kLangueFrancais,
                          CreeCategDicoPersoFR(c.no, c.genreNombre ? sorteGenreNombre : defaut,
                                               L(c.nom, "Catégorie au dico perso"), L(c.libelle), L(c.abreviation)));
  for (const char* sous : {"ms", "fs", "mp", "fp"}) s.AjoutBaliseXML(kdt::ChaineN("flexions"), kdt::ChaineN(sous));
  s.AjoutBaliseXML(kdt::ChaineN("verbe_modele"), kdt::ChaineN(u""));
}

const rdico::StructuresDicosPerso& StructuresDicosPersoFR() {
  static std::once_flag declare;
  rdico::StructuresDicosPerso& s = rdico::StructuresDicosPerso::Partage();
  // Concurrent callers wait until the declaration is complete; if it throws, the flag stays unset
  // and the next call tries again.
  std::call_once(declare, [&s] {
    // Structures that already have French categories, say from a direct call of
    // DeclareStructuresDicosPersoFR, are not declared twice.
    if (s.Categories(kLangueFrancais).empty()) DeclareStructuresDicosPersoFR(s);
  });
  return s;
}
