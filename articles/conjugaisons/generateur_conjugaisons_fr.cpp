/*
 * Writes a filled conjugation generator out as article XML, and converts participle-agreement
 * options to and from an integer mask. DonneXMLArticle drives the work: it clears the shared
 * buffer Sortie, then each helper appends to it, so the order of calls is the order of the
 * document. A table is a static list of tense rows, each naming an index into ListesCellules;
 * GenereTemps writes the tense header, then passes that list to the cell writers. The cell lists,
 * table codes, notes and pronominal link are only read here, so they must be filled before the
 * article is requested.
 */
#include "articles/conjugaisons/generateur_conjugaisons_fr.h"

#include <boost/property_tree/ptree.hpp>

#include "verbule/xml_ouvrage.h"

using kdt::UniChaine;

namespace {

// Cells keep its address as their default pronoun, so it has to live as long as any cell does.
const UniChaine kVide = "";
// No-break space and non-breaking hyphen of the tense titles.
#define ESP "\xc2\xa0"
// Both are macros so that they join neighbouring literals at compile time. They must stay separate
// literals: a hex escape takes in every hex digit after it, so "\xa0" written directly before
// "composé" or "antérieur" would absorb the c or the a.
#define TRAIT "\xe2\x80\x91"

UniChaine VraiFaux(bool b) { return b ? "vrai" : "faux"; }

// Splits at every "/"; an empty text gives no piece.
std::vector<UniChaine> Morceaux(const UniChaine& texte) {
  std::vector<UniChaine> morceaux;
  if (texte.EstVide()) return morceaux;
  std::size_t depuis = 0;
  // Trouve gives a negative position when no slash is left, which ends the loop with depuis just
  // past the last one. Empty pieces are kept: "a//b" gives "a", "" and "b".
  for (long p; (p = texte.Trouve("/", depuis)) >= 0; depuis = static_cast<std::size_t>(p) + 1)
    morceaux.push_back(texte.SousChaine(depuis, static_cast<std::size_t>(p) - depuis));
  // The tail after the last slash, or the whole text when it has none. "a/" therefore yields two
  // pieces, the second one empty.
  morceaux.push_back(texte.SousChaine(depuis));
  return morceaux;
}

}  // namespace

// The three pointers start on a shared empty text rather than null because GenereXMLCellules
// dereferences them without a test. Code that sets them must point at strings that outlive the
// cell.
CelluleConjugaison::CelluleConjugaison() : Pronom(&kVide), PronomAbrege(&kVide), Que(&kVide) {}

// These names tie a table to its optionsaccord block in the article, so both take them from here.
// An unlisted code gives an empty name.
UniChaine IdentifiantTableau(CodeAuxiliaire code) {
  switch (code) {
    case kTableauSimple:
      return "simple";
    case kTableauAvoir:
      return "avoir";
    case kTableauEtre:
      return "etre";
    case kTableauPeriphrastique:
      return "periphrastique";
    default:
      return "";
  }
}

// ---- Participle-agreement options -------------------------------------------

XMLGenerateurConjugaisonsImplFR::OptionAccordDuParticipePassay::OptionAccordDuParticipePassay(const UniChaine& nom,
                                                                                              int masque)
    : Nom(nom),
      Feminin(masque & 0x1),
      Pluriel(masque & 0x2),
      AccordSujet(masque & 0x40),
      PlacementCOD(masque & 0x80    ? CODAvant
                   : masque & 0x100 ? CODApres
                                    : SansCOD) {}

// Packs the fields into the bits the constructor reads. Feminine plural with the object before is
// 0x1 + 0x2 + 0x80 = 131. Subject agreement takes precedence over the plural bit, so an option
// built from 0x42 gives back 0x40.
int XMLGenerateurConjugaisonsImplFR::OptionAccordDuParticipePassay::Masque() const {
  int m = Feminin ? 0x1 : 0;
  if (AccordSujet)
    m |= 0x40;
  else if (Pluriel)
    m |= 0x2;
  if (PlacementCOD == CODAvant) m |= 0x80;
  if (PlacementCOD == CODApres) m |= 0x100;
  return m;
}

void XMLGenerateurConjugaisonsImplFR::OptionAccordDuParticipePassay::EcrisProprietes(
    boost::property_tree::ptree& arbre) const {
  arbre.put("Nom", Nom.PreteUTF8());
  arbre.put("Masque", Masque());
}

void XMLGenerateurConjugaisonsImplFR::OptionAccordDuParticipePassay::LisProprietes(
    const boost::property_tree::ptree& arbre) {
  // The name is read first because the next statement rebuilds the whole object from it and the
  // mask. A missing mask counts as 0: masculine singular, no subject agreement, no direct object.
  Nom = kdt::ChaineN::DepuisUTF8(arbre.get<std::string>("Nom", ""));
  *this = OptionAccordDuParticipePassay(Nom, arbre.get<int>("Masque", 0));
}

// Value 2 selects the être options; any other value selects those for avoir. The value attribute
// is the same mask that EcrisProprietes stores, so a choice sent back can be turned into an option
// again.
void XMLGenerateurConjugaisonsImplFR::GenereXMLOptionsAccord(int auxiliaire) {
  const auto& liste = auxiliaire == 2 ? OptionsAccordEtre : OptionsAccordAvoir;
  const auto& choisie = auxiliaire == 2 ? OptionChoisieEtre : OptionChoisieAvoir;
  Sortie += FormatTexte("<listeoptionsaccord idaux=\"%d\">\n", {auxiliaire});
  for (const auto& o : liste) {
    Sortie +=
        FormatTexte("<option_pp value=\"%d\" est_selectionnay=\"%d\">", {o.Masque(), o.MemesChamps(choisie) ? 1 : 0});
    Sortie += EchappeXML(o.Nom);
    Sortie += "</option_pp>\n";
  }
  Sortie += "</listeoptionsaccord>\n";
}

// ---- The article --------------------------------------------------------------

XMLGenerateurConjugaisonsImplFR::XMLGenerateurConjugaisonsImplFR(const ContextePerso& contexte)
    : XMLGenerateurConjugaisonsImpl(contexte) {
  AvecRenvois = true;
}

UniChaine XMLGenerateurConjugaisonsImplFR::DonneXMLArticle() {
  // Both buffers are emptied first, since everything below appends; otherwise a second call would
  // repeat the previous article.
  Sortie = "";
  SortieSecondaire = "";
  GenereXMLDebutContenant(0);
  Sortie += FormatTexte("<contexteFenetre fragment=\"%s\" formePronominale=\"%d\" variantePhonetique=\"%d\" />",
                        {EchappeXML(Fragment), EstFormePronominale ? 1 : 0, IndexVariantePhonetique});
  GenereXMLChoixAccent();
  GenereDebutOuvrage();
  const int avecTables = NbTableaux > 0 ? 1 : 0;
  GenereXMLTitre("conjugaison", "Conjugaison", DonneTitreEntete(avecTables), avecTables);
  // A censored word gets no tables at all, only the censorship notice, and that only if it had
  // tables to hide.
  if (ModeCensure && MotCensure) {
    if (NbTableaux != 0) GenereXMLMotCensuray();
  } else if (NbTableaux > 0) {
    Sortie += kDebutListeAuxiliaire;
    // The first table is always active. With three tables, each of the other two is active only if
    // its code equals AuxiliaireCourant; with exactly two, the second is active as well.
    GenereTableau(AuxiliairesTableaux[0], true);
    if (NbTableaux >= 3) {
      GenereTableau(AuxiliairesTableaux[1], AuxiliairesTableaux[1] == AuxiliaireCourant);
      GenereTableau(AuxiliairesTableaux[2], AuxiliairesTableaux[2] == AuxiliaireCourant);
    } else if (NbTableaux == 2) {
      GenereTableau(AuxiliairesTableaux[1], true);
    }
    if (ATempsPeriphrastiques) GenereTableauPeriphrastique(true);
    // One options block per table written above, in the same order. The bound of 3 matches the
    // highest entry used there, even if NbTableaux is larger.
    for (int i = 0; i < NbTableaux && i < 3; ++i) {
      Sortie +=
          FormatTexte("<optionsaccord ident=\"%s\" actif=\"faux\">", {IdentifiantTableau(AuxiliairesTableaux[i])});
      // A table whose code is 0 gets an empty block, without the Accord variable.
      if (AuxiliairesTableaux[i] != 0) Sortie += "<variable nom=\"Accord\" val=\"0\"/>\n";
      Sortie += "</optionsaccord>\n";
    }
    Sortie += kFinListeAuxiliaire;
  }
  GenereFinOuvrage();
  GenereXMLBasDePage(true);
  GenereXMLFinContenant();
  return Sortie;
}

// The pronominal link goes inside the header, hence between its opening and closing calls. It is
// left out under the same censorship condition that hides the tables.
void XMLGenerateurConjugaisonsImplFR::GenereXMLTitre(const UniChaine& ident, const UniChaine& titre,
                                                     const UniChaine& sousTitre, std::int64_t nombre) {
  GenereDebutEntete(ident, titre, sousTitre, nombre, "", "");
  if (!(ModeCensure && MotCensure)) {
    GenereXMLVariantesPhonetiques();
    AjouteXMLPronominal(Sortie);
  }
  GenereFinEntete();
}

void XMLGenerateurConjugaisonsImplFR::GenereXMLVariantesPhonetiques() {
  // No pronunciation records are kept yet: a single-variant verb writes none.
  if (IndexVariantePhonetique < 0) IndexVariantePhonetique = 0;
}

// The link text is appended unescaped, so XMLLienPronominal must already be well-formed XML. The
// buffer is a parameter so that the link can go into the article or into a string of its own.
void XMLGenerateurConjugaisonsImplFR::AjouteXMLPronominal(UniChaine& sortie) const {
  if (XMLLienPronominal.EstVide()) return;
  sortie += FormatTexte("<pronominal formepronominale=\"%d\">", {FormePronominaleLien ? 1 : 0});
  sortie += XMLLienPronominal;
  sortie += "</pronominal>\n";
}

// Works on a local string and leaves Sortie alone, so it can be called without generating the
// article. The result is empty when there is no link.
UniChaine XMLGenerateurConjugaisonsImplFR::DonneXMLLiensHomographes() const {
  UniChaine sortie = "";
  AjouteXMLPronominal(sortie);
  return sortie;
}

void XMLGenerateurConjugaisonsImplFR::GenereXMLChoixAccent() {
  // Audio pronunciations are not offered without audio files.
}

// ---- Tables -------------------------------------------------------------------

struct XMLGenerateurConjugaisonsImplFR::Temps {
  const char* ident;
  const char* titre;
  int guide;
  // Asks for the "(que...)" complement after the title, which GenereTemps writes only if the list
  // has a non-empty form.
  bool que;
  // Index into ListesCellules; for the composed tables it is the avoir index, before the être
  // shift.
  int liste;
  // Selects the writer that splits variants into separate cells. The default lets ordinary rows
  // leave it out.
  bool euphonies = false;
};

namespace {
struct Mode {
  const char* ident;
  const char* titre;
  int premier, fin;  // tenses [premier, fin) of the table
};
}  // namespace

void XMLGenerateurConjugaisonsImplFR::GenereTableau(CodeAuxiliaire code, bool actif) {
  switch (code) {
    case kTableauSimple:
      GenereTableauSimple(actif);
      break;
    case kTableauAvoir:
      GenereTableauAvoir(actif);
      break;
    case kTableauEtre:
      GenereTableauEtre(actif);
      break;
    case kTableauPeriphrastique:
      GenereTableauPeriphrastique(actif);
      break;
    default:
      break;
  }
}

void XMLGenerateurConjugaisonsImplFR::GenereZoneNote(CodeAuxiliaire code, const UniChaine& ident, bool actif) {
  // The code indexes the note arrays directly, so it must be a valid table code. The note is
  // inserted as ready-made XML.
  if (XMLNotesZone[code].EstVide()) return;
  Sortie += FormatTexte("<zonenote_conjug nb=\"%d\" type=\"conjug\" ident=\"%s\" actif=\"%s\">",
                        {NbNotesZone[code], ident, VraiFaux(actif)});
  Sortie += XMLNotesZone[code];
  Sortie += "</zonenote_conjug>\n";
}

void XMLGenerateurConjugaisonsImplFR::GenereTemps(const Temps& t, bool avecAudio, int numero,
                                                  const ListeCellules& liste) {
  const UniChaine complement = t.que ? DonneComplementQue(liste) : UniChaine("");
  if (avecAudio)
    GenereXMLEnteteTempsAvecAudio(t.ident, t.titre, t.guide, complement, numero);
  else
    GenereXMLEnteteTemps(t.ident, t.titre, t.guide, complement, numero);
  if (t.euphonies)
    GenereXMLCellulesEuphonies(liste);
  else
    GenereXMLCellules(liste);
  GenereXMLFinTemps();
}

void XMLGenerateurConjugaisonsImplFR::GenereTableauSimple(bool actif) {
  // Rows stand in display order, which differs from list order: the conditional is the third row
  // but reads list 6. Moving a row is harmless to the lists, but the ranges in kModes count rows
  // and must follow.
  static const Temps kTemps[] = {
      {"present", "Présent", 891, false, 0},
      {"imparfait", "Imparfait", 891, false, 1},
      {"conditionnelpresent", "Conditionnel" ESP "présent", 891, false, 6},
      {"futursimple", "Futur" ESP "simple", 891, false, 2},
      {"passesimple", "Passé" ESP "simple", 891, false, 3},
      {"euphonies", "Euphonies", 144, false, 11, true},
      {"present", "Présent", 891, true, 4},
      {"imparfait", "Imparfait", 891, true, 5},
      {"present", "Présent", 891, false, 7},
      {"present", "Présent", 891, false, 8},
      {"passe", "Passé", 891, false, 9},
      {"present", "Présent", 891, false, 10},
  };
  // The ranges are half-open and follow on from one another, covering all 12 rows. The
  // subjunctive, 6 to 8, takes rows 6 and 7, which read lists 4 and 5. Inserting a tense shifts
  // every later range.
  static const Mode kModes[] = {{"indicatif", "Indicatif", 0, 6},
                                {"subjonctif", "Subjonctif", 6, 8},
                                {"imperatif", "Impératif", 8, 9},
                                {"participe", "Participe", 9, 11},
                                {"infinitif", "Infinitif", 11, 12}};
  GenereXMLDebutAuxiliaire("simple", "Temps simples", "Simples", VraiFaux(actif), VraiFaux(AuxiliaireAvecFocus == 0),
                           891);
  // est_cachay is the inverse of AffichePhonetique: 0 when the phonetics are displayed.
  if (!MotHomographePourLien.DicoPerso)
    Sortie += FormatTexte("<etat_phonetique est_cachay=\"%d\" est_api=\"%d\"/>",
                          {AffichePhonetique ? 0 : 1, AlphabetAPI ? 1 : 0});
  GenereZoneNote(kTableauSimple, "simple", true);
  for (const Mode& m : kModes) {
    GenereXMLDebutMode(m.ident, m.titre, 893);
    // The list index also serves as the tense number in the XML here, whereas the composed and
    // periphrastic tables pass -1.
    for (int i = m.premier; i < m.fin; ++i)
      GenereTemps(kTemps[i], true, kTemps[i].liste, ListesCellules[kTemps[i].liste]);
    GenereXMLFinMode();
  }
  GenereXMLFinAuxiliaire();
}

void XMLGenerateurConjugaisonsImplFR::GenereTableauAvoir(bool actif) { GenereTableauCompose(false, actif); }
void XMLGenerateurConjugaisonsImplFR::GenereTableauEtre(bool actif) { GenereTableauCompose(true, actif); }

void XMLGenerateurConjugaisonsImplFR::GenereTableauCompose(bool etre, bool actif) {
  // Lists of the avoir table; the être table's are 12 further on.
  static const Temps kTemps[] = {
      {"passecompose", "Passé" ESP "composé", 234, false, 12},
      {"plusqueparfait", "Plus" TRAIT "que" TRAIT "parfait", 234, false, 13},
      {"conditionnelpasse", "Conditionnel passé", 234, false, 18},
      {"futuranterieur", "Futur" ESP "antérieur", 234, false, 14},
      {"passeanterieur", "Passé" ESP "antérieur", 234, false, 15},
      {"euphonies", "Euphonies", 144, false, 23, true},
      {"passe", "Passé", 234, true, 16},
      {"plusqueparfait", "Plus" TRAIT "que" TRAIT "parfait", 234, true, 17},
      {"passe", "Passé", 234, false, 20},
      {"passecompose", "Passé" ESP "composé", 234, false, 21},
      {"passe", "Passé", 234, false, 22},
  };
  // Same layout as the simple table, but with 11 rows, since the participle has a single tense
  // here.
  static const Mode kModes[] = {{"indicatif", "Indicatif", 0, 6},
                                {"subjonctif", "Subjonctif", 6, 8},
                                {"imperatif", "Impératif", 8, 9},
                                {"participe", "Participe", 9, 10},
                                {"infinitif", "Infinitif", 10, 11}};
  const CodeAuxiliaire code = etre ? kTableauEtre : kTableauAvoir;
  const UniChaine ident = IdentifiantTableau(code);
  XMLGenerateurOuvrageImpl::MetsChaineASurligner("");
  GenereXMLDebutAuxiliaire(ident, etre ? 2 : 1, "Temps composés", "Composés", VraiFaux(actif),
                           VraiFaux(AuxiliaireAvecFocus == code), 234);
  GenereZoneNote(code, ident, false);
  GenereXMLOptionsAccord(etre ? 2 : 1);
  for (const Mode& m : kModes) {
    GenereXMLDebutMode(m.ident, m.titre, 893);
    // The shift turns an avoir list into its être counterpart: the passé composé goes from 12 to
    // 24, the euphonies from 23 to 35. Together they fill lists 12 to 35, between the simple lists
    // 0 to 11 and the periphrastic ones from 36.
    for (int i = m.premier; i < m.fin; ++i)
      GenereTemps(kTemps[i], false, -1, ListesCellules[kTemps[i].liste + (etre ? 12 : 0)]);
    GenereXMLFinMode();
  }
  GenereXMLFinAuxiliaire();
}

void XMLGenerateurConjugaisonsImplFR::GenereTableauPeriphrastique(bool actif) {
  static const Temps kTemps[] = {
      {"futurproche", "Futur" ESP "proche", 1089, false, 36},
      {"passeproche", "Passé" ESP "proche", 1090, false, 37},
      {"passeprospectif", "Passé" ESP "prospectif", 1091, false, 38},
      {"passeretrospectif", "Passé" ESP "rétrospectif", 1092, false, 39},
  };
  XMLGenerateurOuvrageImpl::MetsChaineASurligner("");
  GenereXMLDebutAuxiliaire("periphrastique", "Temps périphrastiques", "Périphrastiques", VraiFaux(actif),
                           VraiFaux(AuxiliaireAvecFocus == kTableauPeriphrastique), 441);
  GenereZoneNote(kTableauPeriphrastique, "periphrastique", false);
  GenereXMLDebutMode("periphrastique", "Temps" ESP "périphrastiques", 441);
  for (const Temps& t : kTemps) GenereTemps(t, false, -1, ListesCellules[t.liste]);
  GenereXMLFinMode();
  GenereXMLFinAuxiliaire();
}

void XMLGenerateurConjugaisonsImplFR::GenereXMLEnteteTemps(const UniChaine& ident, const UniChaine& titre, int guide,
                                                           const UniChaine& complement, int numero) {
  Sortie += FormatTexte(kDebutTemps, {ident, guide, numero});
  GenereTitreTemps(titre, complement);
}

// The title is escaped here but the complement is not, so a caller must pass a complement that is
// already valid XML.
void XMLGenerateurConjugaisonsImplFR::GenereTitreTemps(const UniChaine& titre, const UniChaine& complement) {
  Sortie += kDebutType;
  Sortie += EchappeXML(titre);
  Sortie += kFinType;
  if (!complement.EstVide()) {
    Sortie += "<complement>";
    Sortie += complement;
    Sortie += "</complement>\n";
  }
}

void XMLGenerateurConjugaisonsImplFR::GenereXMLEnteteTempsAvecAudio(const UniChaine& ident, const UniChaine& titre,
                                                                    int guide, const UniChaine& complement,
                                                                    int numero) {
  // Without audio the plain header is written instead, so callers can ask for the audio variant
  // unconditionally.
  if (!AudioOffert) return GenereXMLEnteteTemps(ident, titre, guide, complement, numero);
  // Audio files are not shipped: both lists are empty.
  Sortie += FormatTexte(
      "<temps ident=\"%s\" guide=\"%d\" idNum=\"%d\" nomsFichiersAudiosQC=\"%s\" nomsFichiersAudiosFR=\"%s\">",
      {ident, guide, numero, UniChaine(""), UniChaine("")});
  GenereTitreTemps(titre, complement);
}

UniChaine XMLGenerateurConjugaisonsImplFR::DonneComplementQue(const ListeCellules& liste) {
  // A single non-empty form is enough. A tense whose cells are all empty, or that has no cells,
  // gets no complement, so "(que...)" never stands above a column of dashes.
  for (const auto& c : liste)
    if (!c->Forme.EstVide()) return "(que...)";
  return "";
}

// ---- Cells ----------------------------------------------------------------------

void XMLGenerateurConjugaisonsImplFR::GenereXMLCellules(const ListeCellules& liste) {
  for (const auto& c : liste) {
    Sortie +=
        FormatTexte(kDebutConjugaison, {EchappeXML(*c->Pronom), EchappeXML(*c->PronomAbrege), EchappeXML(*c->Que)});
    // Remembered so that the end of the loop can tell whether this cell produced any text.
    const std::size_t avant = Sortie.Longueur();
    const std::vector<UniChaine> morceaux = Morceaux(c->Forme);
    // The object and ending lengths are measured on a single form, so they are used only when
    // there is one piece. A form such as "paie/paye" gives two flexion blocks, each written whole
    // through SurligneVedette.
    if (morceaux.size() == 1) {
      Sortie += kDebutFlexionConjug;
      if (c->LongueurCOD == 0 && c->LongueurTerminaison == 0)
        SurligneVedette(c->Forme);
      else
        Sortie += DonneFormeBalisee(*c);
      Sortie += kFinFlexionConjug;
    } else {
      for (const auto& m : morceaux) {
        Sortie += kDebutFlexionConjug;
        SurligneVedette(m);
        Sortie += kFinFlexionConjug;
      }
    }
    // An empty form has no pieces and has written nothing, so a dash fills the cell and the row
    // keeps its place.
    if (Sortie.Longueur() == avant) {
      Sortie += kDebutFlexionConjug;
      Sortie += "-";
      Sortie += kFinFlexionConjug;
    }
    Sortie += kFinConjugaison;
  }
}

void XMLGenerateurConjugaisonsImplFR::GenereXMLCellulesEuphonies(const ListeCellules& liste) {
  // Holds one temporary cell per variant, so that GenereXMLCellules sees single forms and can mark
  // their endings. The copies borrow the pronoun pointers of the source cells and are dropped
  // after writing.
  ListeCellules temporaires;
  for (const auto& c : liste) {
    const auto formes = Morceaux(c->Forme), nues = Morceaux(c->FormeNue);
    // Forms and bare forms are paired by position, stopping at the shorter list: three forms
    // against two bare ones give two cells.
    for (std::size_t k = 0; k < formes.size() && k < nues.size(); ++k) {
      auto t = std::make_unique<CelluleConjugaison>();
      t->FormeNue = nues[k];
      t->Forme = formes[k];
      t->Pronom = c->Pronom;
      t->PronomAbrege = c->PronomAbrege;
      t->LongueurTerminaison = c->LongueurTerminaison;
      t->DrapeauPhonetique = c->DrapeauPhonetique;
      t->CodeFlexion = c->CodeFlexion;
      temporaires.push_back(std::move(t));
    }
  }
  GenereXMLCellules(temporaires);
}

// Cuts the form into text, object and ending, and tags the last two. For "les a vues" with an
// object at 0 of length 3 and an ending of 2, n is 10 and p becomes 3: the result is "les" in cod,
// " a vu" plain, "es" in term. Pieces are escaped after cutting, because the lengths count raw
// characters.
UniChaine XMLGenerateurConjugaisonsImplFR::DonneFormeBalisee(const CelluleConjugaison& c) {
  const UniChaine& f = c.Forme;
  if (f.EstVide()) return "";
  const std::size_t n = f.Longueur();
  std::size_t p = 0;
  UniChaine r = "";
  if (c.LongueurCOD != 0) {
    const auto debut = static_cast<std::size_t>(c.DebutCOD), longueur = static_cast<std::size_t>(c.LongueurCOD);
    r += EchappeXML(f.SousChaine(0, debut));
    r += "<cod>";
    r += EchappeXML(f.SousChaine(debut, longueur));
    r += "</cod>";
    // Capped at n so that the unsigned n - p below cannot wrap around when the object reaches past
    // the end.
    p = std::min(n, debut + longueur);
  }
  if (c.LongueurTerminaison != 0) {
    // The ending is limited to what follows the object, so the two tags never overlap and n - p -
    // t stays at zero or above.
    const auto t = std::min(n - p, static_cast<std::size_t>(c.LongueurTerminaison));
    r += EchappeXML(f.SousChaine(p, n - p - t));
    r += "<term>";
    r += EchappeXML(f.SousChaine(n - t));
    r += "</term>";
    p = n;
  }
  // Reached with text left only when there is no ending to mark; the ending branch has already
  // moved p to n.
  if (p < n) r += EchappeXML(f.SousChaine(p));
  return r;
}
