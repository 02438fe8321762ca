// Readings of fixed words, of main-dictionary word numbers, of texts that
// must meet a criterion, and of framework word informations.
#include <array>

#include "analex/analex.h"
#include "analex/description_mot.h"
#include "analex/lectures_isolees_en_cache.h"
#include "analex/reponses_dico_en_cache.h"
#include "kdt/listes_pretees.h"
#include "mots/devine_verbe.h"
#include "mots/lexie.h"
#include "mots/mot.h"
#include "mots/mots_fixes.h"
#include "constantes/mots_presumes.h"
#include "constantes/table_mots_fixes.h"
#include "verbule/contexte_perso.h"
#include "verbule/recherche_dico.h"

namespace {

// Deletes all the readings but `garde`, which then belongs to the caller alone; with a null
// `garde` everything goes. The list is left empty, so it holds no dangling pointer.
void LibereSauf(ListeMots& liste, const Mot* garde) {
  for (Mot* m : liste)
    if (m != garde) delete m;
  liste.clear();
}

}  // namespace

// ---- Fixed words ------------------------------------------------------------------

Mot* Analex::ConstruitMotFixe(int n) {
  // The range is tested on the int, before the conversion to 16 bits could wrap a large number
  // into a valid one.
  return n < 1 || n > kNbMotsFixes ? nullptr : AnalyseMotFixe(this, static_cast<std::uint16_t>(n));
}

// Looks the fixed word's text up in the dictionaries through `a` and returns the reading that
// matches the table's line, owned by the caller, or null. The search runs on the state of `a`: its
// expected category, its texts and the flags of token 0 keep the new values afterwards, and only
// the collection list is put back.
Mot* Analex::AnalyseMotFixe(Analex* a, std::uint16_t n) {
  if (!a || n < 1 || n > kNbMotsFixes) return nullptr;
  const EntreeMotFixe& ligne = TableMotsFixes[n];
  a->categorieAttendue_ = ligne.categorie;
  kdt::ChaineN texte(ligne.texte ? ligne.texte : u"");
  // A text closed by a bracket loses its last three characters: «mot[1]» is looked up as «mot».
  if (texte.Longueur() >= 2 && texte.TerminePar(kdt::ChaineN("]"))) texte.EnleveFin(3);
  if (texte.EstVide()) return nullptr;
  kdt::ChaineN cherche = texte;
  cherche.Minusculise();
  a->texteTravail_ = a->texteSegment_ = cherche;
  // Clears bits 14 to 16 and sets bit 13, so DonneCasseJeton(0) reads 1 whatever the token held
  // before.
  a->MetsDrapeauxJeton(0, (a->DonneDrapeauxJeton(0) & ~(7u << 14)) | (1u << 13));
  ListeMots collecte;
  // The readings found must land in this local list and not in the position lists. The previous
  // pointer is kept because a collection may already be in progress.
  ListeMots* sauve = a->listeCollecte_;
  a->listeCollecte_ = &collecte;
  try {
    a->ChercheDansDicos(cherche, true, false, false, false, false);
  } catch (...) {
    // The analyser must not keep a pointer to a local list about to disappear, and the readings
    // already collected have no other owner here.
    a->listeCollecte_ = sauve;
    LibereSauf(collecte, nullptr);
    throw;
  }
  a->listeCollecte_ = sauve;
  // The collection list holds the newest reading first: the last reading
  // in filing order is the first match here.
  // A placeholder verb is known by its word number alone: its lexeme keeps
  // a shortened canonical form.
  const kdt::ChaineN attendu = kdt::ChaineN(texte).NormaliseApostrophe();
  const bool presume = EstNoMotFixePresume(n);
  Mot* retenue = nullptr;
  for (auto it = collecte.rbegin(); it != collecte.rend(); ++it) {
    Mot* m = *it;
    if (m->DonneCategorie() == ligne.categorie && m->DonneNoMot() == ligne.noMot &&
        (presume || kdt::ChaineN(m->DonneFormeCanonique()).NormaliseApostrophe() == attendu))
      retenue = m;
  }
  LibereSauf(collecte, retenue);
  if (retenue && presume && retenue->DonneLexie()) retenue->DonneLexie()->MetsDrapeau(3, true);
  return retenue;
}

// The leading :: selects the free function; without it the method would call itself.
const Mot* Analex::DonneMotFixe(int n) { return ::DonneMotFixe(n); }

Mot* Analex::DonneCopieMotFixe(int n) { return CopieMotFixe(n, this); }

// The copy is registered with the temporaries, so the caller must not delete it, unlike one
// obtained from DonneCopieMotFixe. A null copy is not registered.
Mot* Analex::CreeMotFixeTemporaire(int n) {
  Mot* m = DonneCopieMotFixe(n);
  return m ? GardeTemporaire(m) : nullptr;
}

// ---- Word numbers and criteria ------------------------------------------------------

namespace {

kdt::ChaineN TexteNoMot(const ContextePerso* contexte, int n) {
  kdt::ChaineN t;
  DonneChainePourNoMot(t, contexte, n);
  return t;
}

}  // namespace

// Builds the readings of the text, keeps the one the criterion designates and deletes the others.
// The caller owns the result, which is null when nothing matches. When a cache is available, the
// choice is made once per key and later calls get a clone.
Mot* Analex::CreeMotSelonCritere(const kdt::ChaineN& texte, unsigned critere, const ReferenceMot& ref, int typeAnalyse,
                                 bool sansFormesSpeciales, bool exigerVariante) {
  if (texte.EstVide()) return nullptr;
  const auto choisis = [&]() -> Mot* {
    bool perso = true, speciales = false;
    if (critere == 1 || critere == 6 || critere == 8) perso = false;
    if (critere >= 2 && critere <= 5) speciales = !sansFormesSpeciales;
    kdt::ListePretee<Mot*> listePretee;  // lent: kept with its storage
    ListeMots& liste = *listePretee;
    CreeMotsPourChaine(liste, texte, false, perso, speciales, false, typeAnalyse, exigerVariante, 6);

    const std::uint16_t c = ref.categorie;
    // The dictionary counts only for criteria 2 to 5, and only if the reference names one;
    // likewise a category of 0 accepts any category.
    const bool parIdent = critere >= 2 && critere <= 5 && !ref.identDico.empty();
    auto memeDico = [&](const Mot* m) { return !parIdent || m->DonneIdentDico().Vue() == ref.identDico; };
    auto deCategorie = [&](const Mot* m) { return c == 0 || m->DonneCategorie() == c; };
    Mot* choisi = nullptr;
    Mot* premierActif = nullptr;   // first match of the first rule
    Mot* dernierSecond = nullptr;  // last match of the second rule
    Mot* dernier = nullptr;        // last match
    Mot* premierTexte = nullptr;   // first match with the text as canonical form
    Mot* premier = nullptr;        // first match
    for (Mot* m : liste) {
      bool correspond = false;
      // The number in the reference changes meaning with the criterion: a word number for 1 to 3,
      // a lexeme number for 4, a lexeme code for 5.
      switch (critere) {
        case 1:
          correspond = m->DonneNoMot() == ref.noMot;
          break;
        case 2:
        case 3:
          correspond = m->DonneNoMot() == ref.noMot && memeDico(m);
          break;
        case 4:
          correspond = m->DonneNoLexie() == ref.noMot && memeDico(m);
          break;
        case 5:
          correspond = m->DonneCodeLexie() == ref.noMot && deCategorie(m) && memeDico(m);
          break;
        case 6:
          correspond = m->DonneCategorie() == c;
          break;
        case 7:
          correspond = rdico::ChainesEgales(m->DonneChaine(), texte, 4) && !m->ATrait(59);
          break;
        case 8:
          correspond = m->DonneCategorie() == 53 && m->ATrait(1440);
          break;
        default:
          break;
      }
      if (!correspond) continue;
      dernier = m;
      if (!premier) premier = m;
      switch (critere) {
        case 1:
          if (!premierActif && m->EstNonElimine()) premierActif = m;
          break;
        case 2:
        case 3:
          // Readings with EstInfoForme400 are a second choice: the first ordinary match wins, then
          // the last of these, then the last match of all. For A (400), B (ordinary), C (400), B
          // is chosen; without B it is C.
          if (!premierActif && deCategorie(m) && m->EstNonElimine() && !m->EstInfoForme400()) premierActif = m;
          if (deCategorie(m) && m->EstNonElimine() && m->EstInfoForme400()) dernierSecond = m;
          break;
        case 4:
          if (!premierActif && m->EstNonElimine() && deCategorie(m)) premierActif = m;
          break;
        case 5:
        case 6:
          if (!premierTexte && m->DonneFormeCanonique() == texte) premierTexte = m;
          break;
        case 7:
          // Here the reference's number is one to avoid: a reading of another word is preferred,
          // and 0 excludes none.
          if (!premierActif && m->ADrapeauLexie() && (ref.noMot == 0 || m->DonneNoMot() != ref.noMot)) premierActif = m;
          break;
        default:
          break;
      }
    }
    // Each criterion has its own fallback: 1 to 4 and 7 fall back on the last match, 5 and 6 on
    // the first. All the candidates are null when nothing matched, and so is the result.
    switch (critere) {
      case 1:
      case 4:
      case 7:
        choisi = premierActif ? premierActif : dernier;
        break;
      case 2:
      case 3:
        choisi = premierActif ? premierActif : dernierSecond ? dernierSecond : dernier;
        break;
      case 5:
      case 6:
        choisi = premierTexte ? premierTexte : premier;
        break;
      case 8:
        choisi = premier;
        break;
      default:
        break;
    }
    LibereSauf(liste, choisi);
    // Criterion 3 returns the variant in place of the chosen reading, which is deleted once the
    // variant has been made from it.
    if (critere == 3 && choisi) {
      Mot* variante = choisi->CreeMotSelonVariante(this, typeAnalyse);
      delete choisi;
      return variante;
    }
    return choisi;
  };
  // The reading this text and criterion gave is copied again: the others are
  // not built, nor the kept one's variant (see CreeMotsPourChaine).
  LecturesIsoleesEnCache* cache = LecturesIsoleesServies(reponsesEnCache_.get(), contexte_, debutImpose_, typeAnalyse);
  if (!cache) return choisis();
  const LecturesIsoleesEnCache::CleEnCours enCours(*cache);
  LecturesIsoleesEnCache::Cle& cle = *enCours;
  // Apart from CreeMotsPourChaine's keys (their first unit is below 0x20):
  // the criterion and flags, the kind, the reference, the inherited state,
  // the text.
  std::u16string& v = cle.valeur;
  v.clear();
  // Criterion 2 with `sansFormesSpeciales` alone gives 0x8102: the high bit, then 0x100 for the
  // flag, then the criterion.
  v.push_back(static_cast<char16_t>(0x8000u | (critere & 0xFFu) | (static_cast<unsigned>(sansFormesSpeciales) << 8) |
                                    (static_cast<unsigned>(exigerVariante) << 9)));
  const auto type = static_cast<std::uint32_t>(typeAnalyse);
  const auto no = static_cast<std::uint32_t>(ref.noMot);
  // A 32-bit number takes two units, low half first, so that values differing only in their high
  // half get distinct keys.
  v.push_back(static_cast<char16_t>(type));
  v.push_back(static_cast<char16_t>(type >> 16));
  v.push_back(static_cast<char16_t>(no));
  v.push_back(static_cast<char16_t>(no >> 16));
  v.push_back(static_cast<char16_t>(ref.categorie));
  // The length precedes the identifier so that its end is known in the key: without it, characters
  // could pass from one field to the next and two different requests share a key.
  v.push_back(static_cast<char16_t>(ref.identDico.size()));
  v.append(ref.identDico);
  // The analyser's state enters the key because the same text may give other readings under other
  // settings. The frequency counts only as above 40 or not, so 41 and 90 share an entry.
  EtatHeriteIsole{tolereAccents_, correctionLecturesDouteuses_, correctionLecturesRegionales_, recherchePhonetique_,
                  frequenceLecturesJeton_ > 40, valeurTrait1_, categorieAttendue_}
      .Ecris(v);
  v.append(texte.Vue());
  cle.Mets();
  if (const LecturesIsoleesEnCache::Entree* e = cache->Trouve(cle)) {
    LecturesIsoleesEnCache::Entree::Restitue(DonneReglagesFR(), optionFiltreForme1_, optionFiltreForme2_);
    // An entry without readings records that nothing matched, which spares the search the next
    // time too.
    return e->lectures.empty() ? nullptr : e->lectures.front()->Clone(this, 8);
  }
  Mot* choisi = choisis();
  LecturesIsoleesEnCache::Entree& e = cache->Insere(cle);
  // The cache keeps a clone and the caller gets the original, so changing or deleting the latter
  // leaves the entry intact.
  if (choisi) e.lectures.emplace_back(choisi->Clone(this, 8));
  return choisi;
}

// Goes from the number to its text, then back to the reading of that text with this number in the
// main dictionary. `variante` selects criterion 3, which returns the variant.
Mot* Analex::CreeMotPourNoMot(int n, std::uint16_t categorie, bool variante) {
  const kdt::ChaineN texte = TexteNoMot(contexte_, n);
  if (texte.EstVide()) return nullptr;
  return CreeMotSelonCritere(texte, variante ? 3 : 2, {rdico::kIdentDicoPlumeralFR.Vue(), n, categorie}, 9, true, false);
}

// ---- Word informations ---------------------------------------------------------------

namespace {

// Strips what surrounds the word, according to the option bits: «mot,» gives «mot»; with bit 8
// «donne-t» gives «donne»; with bit 9 «-il» gives «il»; with bit 1 «n'aime» gives «aime» and «ne
// va» gives «va». A final comma is removed whatever the options, and then the «-t» is not looked
// for.
kdt::ChaineN NormaliseTexteInfoMot(kdt::ChaineN e, std::uint32_t o) {
  const std::size_t g = e.Longueur();
  if (g > 1 && e.TerminePar(kdt::ChaineN(","))) {
    e.EnleveFin(1);
  } else if ((o & (1u << 8)) && g > 2 && e[g - 2] == u'-' && (e[g - 1] == u't' || e[g - 1] == u'T')) {
    e.EnleveFin(2);
  }
  if ((o & (1u << 9)) && e.CommencePar(kdt::ChaineN("-"))) e.EnleveDebut(1);
  if ((o & (1u << 1)) && g >= 3 && (e[0] == u'n' || e[0] == u'N')) {
    if (kdt::UniCaractere::EstApostrophe(e[1]))
      e.EnleveDebut(2);
    else if ((e[1] == u'e' || e[1] == u'E') && kdt::UniCaractere::EstBlanc(e[2]))
      e.EnleveDebut(3);
  }
  return e;
}

}  // namespace

// Rebuilds a reading from a stored description: a reading is found for the text first, then the
// description's morphology is written over it. The caller owns the result. `reessai` allows one
// more attempt with the dictionary's text for the word number.
Mot* Analex::CreeMotPourInfoMot(const kdt::ChaineN& texte, const DescriptionMotLue& info, std::uint32_t o,
                                bool reessai) {
  kdt::ChaineN ident;
  int noMot = 0;
  info.DonneIdentMot(ident, noMot);
  const std::uint32_t morpho = info.DonneMorpho();
  // The morphology is packed: category in bits 0 to 9, gender in 10 and 11, number in 12 and 13,
  // modes in 14 to 20, tenses in 21 to 24, persons in 25 to 27. For example 0x1485 holds category
  // 133, gender 1 and number 1.
  std::uint16_t c = static_cast<std::uint16_t>(morpho & 0x3FF);
  const std::uint32_t options = info.DonneOptions();
  const kdt::ChaineN e = NormaliseTexteInfoMot(texte, options);
  const int s = static_cast<int>(o | 0x100);
  Mot* m = nullptr;
  bool chercher = true;

  if (c != 5 && c != 6) {
    if (ident == rdico::kIdentDicoPlumeralFR) {
      int n = DonneNoFixePourMotPresume(noMot);
      if (n == 0 && noMot == DonneNoMotPourMotFixe(static_cast<NoMotFixe>(1525))) n = 1525;
      if (n != 0) {
        // A presumed word is a copy of a fixed word that receives the text as its form, so no
        // dictionary search follows, even when the copy is null.
        chercher = false;
        m = DonneCopieMotFixe(n);
        if (m) {
          m->MetsForme(e);
          m->MetsFormeSauvee(e);
          m->MetsFormeCanonique(e);
          std::array<FlexionDevinee, 150> flexions{};
          std::int32_t nb = 0;
          // When the text can be read as an inflected verb, the infinitive of the first guess
          // replaces the text as canonical form; otherwise the text stays.
          if (TrouveInfinitifPremierGroupe(e, flexions, nb, false, false) && nb > 0)
            m->MetsFormeCanonique(DonneInfinitif(e, flexions[0]));
          MarqueFormePresumee(m);
        }
      }
    }
  } else if ((options & (1u << 7)) && !e.EstVide()) {
    ListeMots liste;
    CreeMotsPourChaine(liste, e, false, false, false, false, s, false, 6);
    for (Mot* r : liste)
      if (r->DonneCategorie() == 53 && r->ATrait(1440)) {
        m = r;
        break;
      }
    LibereSauf(liste, m);
    if (m) {
      // Takes over the category found, since `c` is written back into the reading further down and
      // would otherwise restore 5 or 6.
      c = m->DonneCategorie();
      chercher = false;
    }
  }

  if (chercher && !e.EstVide()) {
    ListeMots liste;
    CreeMotsPourChaine(liste, e, false, true, true, false, s, false, 6);
    for (Mot* r : liste) {
      if (r->DonneNoLexie() != noMot || !(ident.EstVide() || r->DonneIdentDico() == ident)) continue;
      // Each reading with the right number replaces the previous one, until one is also active and
      // of the wanted category. Without such a reading, the last match is kept.
      m = r;
      if (r->EstNonElimine() && (c == 0 || r->DonneCategorie() == c)) break;
    }
    LibereSauf(liste, m);
  }

  if (!m) {
    if (!reessai) return nullptr;
    const kdt::ChaineN t = TexteNoMot(contexte_, noMot);
    // The second call passes false for `reessai`, so the recursion stops after one level even if
    // this text gives nothing either.
    return t.EstVide() ? nullptr : CreeMotPourInfoMot(t, info, static_cast<std::uint32_t>(s), false);
  }

  m->MetsCategorie(c);
  m->MetsDrapeauMorpho0(options & (1u << 7));
  m->MetsDrapeauMorpho2(options & (1u << 8));
  m->MetsDrapeauMorpho4(options & (1u << 9));
  m->TransmetsDrapeauLexie(info.DonneOctetLexie());
  // The description prevails over what the dictionary gave, but gender, number and person are
  // written only if the reading has them, and modes and tenses only for a verb.
  if (m->AGenre()) m->MetsGenre(static_cast<std::uint8_t>((morpho >> 10) & 3));
  if (m->ANombre()) m->MetsNombre(static_cast<std::uint8_t>((morpho >> 12) & 3));
  if (m->APersonne()) m->MetsPersonnes((morpho >> 25) & 7);
  if (m->EstVerbe()) {
    m->MetsModes((morpho >> 14) & 0x7F);
    m->MetsTemps((morpho >> 21) & 0xF);
  }
  if (options & (1u << 6)) m->MetsTraitSyntaxique(4);
  if (options & (1u << 27)) m->MetsTraitSyntaxique(59);
  return m;
}
