// The chain of form checks: readings that are not single dictionary words
// are settled against the others — adjacent proper nouns joined, corrected
// verbs at the sentence start held back, identifiers that units, hours,
// numbers or enumerators explain better dropped, and the readings inside a
// dominant locution arbitrated.
#include <boost/container/small_vector.hpp>

#include <algorithm>

#include "analex/analex.h"
#include "analex/copie_lectures.h"
#include "analex/detections_lexicales.h"
#include "analex/operations_analex.h"
#include "analex/predicats_lectures.h"
#include "analex/selection_lectures.h"
#include "analex/tranches_texte.h"
#include "constantes/ensembles_categories.h"
#include "constantes/table_mots_fixes.h"
#include "kdt/chaine_malgray.h"
#include "kdt/listes_pretees.h"
#include "kdt/textes_gardes.h"
#include "mots/mot.h"
#include "mots/predicats_lectures_douteuses.h"
#include "mots/predicats_noms.h"
#include "mots/predicats_petites_classes.h"
#include "mots/predicats_ponctuation_limites.h"
#include "mots/predicats_prepositions.h"
#include "mots/predicats_regionalismes_divers.h"
#include "reglages/positions_reglages.h"
#include "reglages/reglages_fr.h"
#include "verbule/phrase.h"

namespace {

namespace uc = kdt::UniCaractere;

bool EstNombreOuCardinal(const Mot* m) { return m->EstCategorie(69) || m->EstCategorie(71); }

// The overload on a non-const Mot* further down makes the same test, and
// ArbitreLecturesSousLocution, which holds a Mot*, binds to that one: a change to the rule has to
// be made in both.
bool EstNomPropreAvecTiretMarque(const Mot* m) {
  return m->EstDrapeau8() && m->EstCategorie(68) && m->ContientCar(u'-');
}

// The empty test comes first because the index Longueur() - 1 has no meaning on an empty form.
bool FinitParChiffre(const kdt::ChaineN& f) { return !f.EstVide() && uc::EstChiffre(f[f.Longueur() - 1]); }

bool EstInfoNomDeLieu(const Mot* m) {
  return m->DonneInfoFlexion(1811) || m->DonneInfoFlexion(1524) || m->DonneInfoFlexion(1560);
}

}  // namespace

// A reading that the identifier checks may touch.
#define ADMISE(m) ((m)->EstNonElimine() || passePhonetique_)

// Assembles one reading of category 68 from the start of the first part to the end of the last,
// then compares the assembled text with the typed one to tell a plain name from a corrected one.
// The parts must be given in text order. The result is null for an empty chain, when a reading
// already there makes the name superfluous, or when CreeLecturePresumee gives nothing.
Mot* Analex::ComposeNomPropre(const ListeMots& chaine, int pourcentage, bool inconnu) {
  if (chaine.empty()) return nullptr;
  const ReglagesFR* reglages = DonneReglagesFR();
  // Both settings have to be on before a hyphen is changed. Without settings there is no such
  // correction and the dash kind is 0, which the test below refuses as well.
  const bool corrigerTirets = reglages && reglages->Booleen(reglages_fr::pos::kTypographieTirets) &&
                              reglages->Booleen(reglages_fr::pos::kTypographieCorrTiretNPSurcompo);
  const int sorteTiret = reglages ? reglages->Entier(reglages_fr::pos::kTypographieTiretNPSurcompo) : 0;
  // The texts are built in the thread's kept buffers.
  kdt::TexteEmprunte texteNom, texteMorceau, texteConstruit, texteTape;
  kdt::ChaineN& texte = *texteNom;
  std::size_t longueurNom = 0;  // every part with a sign or a blank: the text grows in place
  for (const Mot* m : chaine) longueurNom += m->DonneChaineTexte().Longueur() + 1;
  kdt::AjusteTexte(texte, longueurNom);
  kdt::CopieTexte(texte, chaine.front()->DonneChaineTexte());
  bool tiretRemplace = false;
  for (std::size_t k = 1; k < chaine.size(); ++k) {
    Mot* m = chaine[k];
    Mot* avant = chaine[k - 1];
    kdt::ChaineN& morceau = *texteMorceau;
    kdt::CopieTexte(morceau, m->DonneChaineTexte());
    if (m->EstDrapeauMorpho4()) {
      // The written text of a reading joined by a sign starts with it.
      const char16_t signe = DonneCarDebutJetonBorne(m->DonneDebut());
      // The sign is added when the part lacks it: after a typed hyphen «Pierre» becomes «-Pierre»,
      // while a text that already starts with the hyphen is left as it is and does not double it.
      if (morceau.EstVide() || morceau[0] != signe) morceau = kdt::ChaineN(std::u16string(1, signe)) + morceau;
      // The longer dash is for two neighbours that both pass EstInfoNomDeLieu, neither of flag 8,
      // of which at least one has a hyphen in its own lexeme. Between two names without an inner
      // hyphen the typed sign stays.
      if (corrigerTirets && (sorteTiret == 1 || sorteTiret == 2) && EstInfoNomDeLieu(avant) && EstInfoNomDeLieu(m) &&
          !avant->EstDrapeau8() && !m->EstDrapeau8() && (avant->EstLexieAvecTiret() || m->EstLexieAvecTiret())) {
        // SousChaine(1) removes the sign that the lines above guarantee at the front, so the dash
        // takes its place: with kind 2, «-Nord» becomes «–Nord».
        morceau = kdt::ChaineN(std::u16string(1, sorteTiret == 1 ? u'\u2014' : u'\u2013')) + morceau.SousChaine(1);
        tiretRemplace = true;
      }
    } else {
      // A part ending in an apostrophe takes the next one directly («d'» + «Arc»). Otherwise one
      // blank is put in if blanks were typed there, however many they were, so parts typed
      // together stay together.
      const bool apostrophe =
          !texte.EstVide() && (texte[texte.Longueur() - 1] == u'\'' || texte[texte.Longueur() - 1] == u'\u2019');
      if (!apostrophe && DonneNbBlancsApresJeton(avant->DonneFin() - 1) != 0) texte += kdt::ChaineN(" ");
    }
    texte += morceau;
  }
  const int debut = chaine.front()->DonneDebut(), fin = chaine.back()->DonneFin();
  kdt::ChaineN& tape = *texteTape;
  EcritTexteSegmentEntre(*this, debut, fin, tape);
  // The comparison works on a copy, since `texte` becomes the form of the reading and must keep
  // its own apostrophes and blanks. Both sides get the same apostrophe normalisation, so the shape
  // of an apostrophe alone does not turn the name into a correction.
  kdt::ChaineN& construit = *texteConstruit;
  kdt::CopieTexte(construit, texte);
  tape.NormaliseApostrophe();
  // A typed no-break or thin space between the parts («Mme\u00A0Martin») is the space the built name puts there.
  for (char16_t& c : tape.Tampon())
    if (c == u'\u00A0' || c == u'\u202F' || c == u'\u2009') c = u' ';
  construit.NormaliseApostrophe();
  construit.ConsolideBlancs();
  const bool identique = tape == construit;
  // The name is given up when a reading of the same span already has its text. A name that differs
  // from the typed text is also given up beside a reading with attribute octet 0 and no flag 8: a
  // correction has nothing to add there.
  for (Mot* r : LecturesParDebut(debut))
    if (r->EstNonElimine() && r->DonneFin() == fin &&
        (r->DonneChaine() == texte || (!identique && r->DonneAttributOctet() == 0 && !r->EstDrapeau8())))
      return nullptr;
  // The share is rescaled so that 100 becomes 128: 90 gives 115 and 65 gives 83. The cap matters
  // because of the narrowing to eight bits: 200 would give 256 and wrap to 0. The last argument is
  // true just when the text is as typed, since a corrected name receives its own detection below.
  Mot* nom =
      CreeLecturePresumee(texte, debut, fin, 68, static_cast<std::uint8_t>(std::min(255, pourcentage * 128 / 100)),
                          false, inconnu && identique);
  if (!nom) return nullptr;
  // A name that fills the whole segment and starts with a part that is not an ordinary reading
  // receives flag 2, which lets it dominate in DonneFinLocutionDominante. From state 5 on, another
  // ordinary reading starting at the same place, whatever its end, prevents this.
  if (debut == debutSegment_ && fin == finSegment_ && !EstLectureOrdinaire(chaine.front())) {
    const ListeMots& ici = LecturesParDebut(debut);
    const bool autreOrdinaire = std::any_of(
        ici.begin(), ici.end(), [nom](Mot* r) { return r != nom && r->EstNonElimine() && EstLectureOrdinaire(r); });
    if (etat_ < 5 || !autreOrdinaire) nom->MetsDrapeau2(true);
  }
  // Text that differs from the typed one makes the reading a correction: it carries a detection,
  // and its non-zero attribute octet makes the tests for octet 0 in the other checks pass it by.
  if (!identique) {
    AjouteDetectionLexicale(*nom, tiretRemplace ? "Typo_Tiret_NPSurcompose" : kOrthoGeneral);
    nom->MetsDrapeau25(true);
    nom->MetsAttributOctet(1);
  }
  return nom;
}

// At each position a proper noun joined by a sign (morpho flag 4) is paired with a proper noun
// that ends there, and the pair is replaced by one composed name. Where no left part is found, the
// second half handles a hyphenated name of flag 8 followed by a name of several words, by cutting
// the first at its hyphen.
void Analex::JoinsNomsPropresAdjacents() {
  for (int i = debutPlage_; i < finPlage_ && DansTables(i); ++i) {
    Mot* h = nullptr;
    for (Mot* m : LecturesParDebut(i))
      if (m->EstNonElimine() && m->EstCategorie(68) && m->EstDrapeauMorpho4() &&
          (m->DonneAttributOctet() == 0 || (m->ATraitLexical20() && m->TexteCommenceParMajuscule()))) {
        h = m;
        break;
      }
    // A right part that holds a blank is already a name of several words and is not joined again;
    // the same goes for the left part below.
    if (h && h->ContientCar(u' ')) continue;
    Mot* g = nullptr;
    if (h)
      for (Mot* m : LecturesParFin(h->DonneDebut()))
        if (m->EstNonElimine() && m->EstCategorie(68) && (m->DonneAttributOctet() == 0 || m->ATraitLexical68())) {
          g = m;
          break;
        }
    if (g && (g->ATraitLexical68() || g->ContientCar(u' '))) continue;
    if (g) {
      // A corrected reading over both parts is settled before the composition, because
      // ComposeNomPropre gives up when a non-eliminated reading of the span has the same text. The
      // first one found is the one considered, and it stays if DiffereParMajusculesSansAccent
      // holds for it.
      for (Mot* m : LecturesParDebut(g->DonneDebut()))
        if (m->EstNonElimine() && m->EstCategorie(68) && m->DonneAttributOctet() != 0 &&
            m->DonneFin() == h->DonneFin()) {
          if (!m->DiffereParMajusculesSansAccent()) m->MetsEtat(4);
          break;
        }
      kdt::ListePretee<Mot*> paire;  // lent: kept with its storage
      paire->assign({g, h});
      if (Mot* nom = ComposeNomPropre(*paire, 100, false)) {
        nom->MetsDrapeau2(true);
        // ComposeNomPropre sets the octet to 1 when the text differs from the typed one. It is put
        // back to 0 here, so the joined name counts as uncorrected for later steps such as
        // ComposeNomsPropres, while its detection remains.
        nom->MetsAttributOctet(0);
      }
      // The parts are set aside even when no name came back: a null result can mean that a reading
      // over both was already there.
      g->MetsEtat(4);
      h->MetsEtat(4);
      continue;
    }
    if (etat_ <= 4) continue;
    Mot* p = nullptr;
    for (Mot* m : LecturesParDebut(i))
      if (m->EstNonElimine() && EstNomPropreAvecTiretMarque(m)) {
        p = m;
        break;
      }
    if (!p) continue;
    const int j = DonneJetonSuivantNonVide(i);
    // The following name must start at the next non-empty token, hold a blank, lack flag 8, and
    // end elsewhere than the hyphenated name. The first one that qualifies ends the search,
    // whether the cut reading is accepted or not.
    for (Mot* q : LecturesParDebut(j)) {
      if (q->EstDrapeau8() || !q->EstCategorie(68) || !q->ContientCar(u' ') || q->DonneFin() == p->DonneFin()) continue;
      // The hyphen is sure to be found, since the choice of `p` required one. For «Paul-Henri» t
      // is 4, so the clone takes «Paul» as its form, gets the same cut in its saved form, and is
      // placed over i to j, ending where the next name starts.
      const std::size_t t = p->DonneChaine().Vue().find(u'-');
      Mot* c = p->Clone(this, 0);
      c->MetsForme(p->DonneChaine().SousChaine(0, t));
      c->MetsFormeSauvee(p->DonneChaineCasse().SousChaine(0, t));
      c->RemplaceChaines(i, j);
      if (ValideNouveauMot(c)) {
        // The whole hyphenated reading is dropped after the cut one has been accepted, so a
        // refusal leaves the readings as they were.
        p->MetsEtat(1);
        q->MetsDrapeauMorpho4(true);
      }
      break;
    }
  }
}

void Analex::VerifieVerbeCorrigeInitial() {
  // The check concerns the sentence start, so a range that begins later in the segment has nothing
  // for it.
  if (debutPlage_ != debutSegment_ || !DansTables(debutSegment_)) return;
  const CopieLectures lectures(LecturesParDebut(debutSegment_));
  for (Mot* v : lectures) {
    // What is looked for is a corrected reading of category 151 with none of the mode bits 0x38; a
    // reading with one of them is left alone.
    if (!v->EstNonElimine() || !v->EstCategorie(151) || v->DonneAttributOctet() == 0 || (v->DonneModes() & 0x38))
      continue;
    const int fin = v->DonneFin();
    // A verb followed directly by a reading joined by a sign keeps its place: what is attached to
    // it supports the verb.
    if (TrouveMotAPosition(
            fin, [](Mot* m) { return m->EstDrapeauMorpho4(); }, true, true))
      continue;
    // «Puisse» and «puissent» can open a wish («Puisse le temps nous aider»), so these two forms
    // are kept at the sentence start, in whatever case they are typed.
    if (v->EstMotFixe(MotFixePouvoir) &&
        (kdt::Egal(v->DonneChaineTexte(), kdt::ChaineN("puisse"), kdt::kMalgrayCasse) ||
         kdt::Egal(v->DonneChaineTexte(), kdt::ChaineN("puissent"), kdt::kMalgrayCasse)))
      continue;
    const int n = static_cast<int>(std::count_if(lectures.begin(), lectures.end(), [v, fin](Mot* m) {
      return m != v && m->EstNonElimine() && m->DonneFin() == fin;
    }));
    // The verb must not leave its span without a reading, so it stays when it is alone (n = 0).
    // With one rival it goes unless DiffereParMajusculesSansAccent holds for it; with two or more
    // it goes in both cases.
    if (n > 0 && (!v->DiffereParMajusculesSansAccent() || n > 1)) v->MetsEtat(4);
  }
}

// Starts from an active «/» and asks for a reading with flexion info 1703 on each side. For «km/h»
// with «km» on [0,1), «/» on [1,2) and «h» on [2,3), the category 84 reading on [0,3) is dropped,
// because the units explain the text. The walk begins one position into the segment, as the sign
// needs something on its left.
void Analex::VerifieBarreOblique() {
  if (etat_ <= 4) return;
  for (int p = debutSegment_ + 1; p < finSegment_ && DansTables(p); ++p) {
    Mot* barre = nullptr;
    for (Mot* m : LecturesParDebut(p))
      if (Actif(m, false) && m->EstCategorie(196) && m->DonneChaine() == kdt::ChaineN("/")) {
        barre = m;
        break;
      }
    if (!barre) continue;
    Mot *l = nullptr, *r = nullptr;
    for (Mot* m : LecturesParFin(p))
      if (m->DonneInfoFlexion(1703)) {
        l = m;
        break;
      }
    for (Mot* m : LecturesParDebut(barre->DonneFin()))
      if (m->DonneInfoFlexion(1703)) {
        r = m;
        break;
      }
    if (!l || !r) continue;
    // The identifier may begin before the left unit, up to ten positions back. The scan goes from
    // the leftmost start, so the one reaching furthest back is dropped, and the search stops
    // there.
    for (int k = std::max(debutSegment_, l->DonneDebut() - 10); k <= l->DonneDebut(); ++k) {
      Mot* x = nullptr;
      for (Mot* m : LecturesParDebut(k))
        if (ADMISE(m) && m->EstCategorie(84) && m->DonneFin() == r->DonneFin()) {
          x = m;
          break;
        }
      if (x) {
        x->MetsEtat(1);
        break;
      }
    }
  }
}

// Looks for a reading with trait 2121 followed directly by one with trait 3719, then for a reading
// with flexion info 1703 that ends with the second and starts at most ten positions before the
// first. That reading prevails over those overlapping it, which MarqueLecturesChevauchantes
// handles with state 4.
void Analex::VerifieTrait2121() {
  if (etat_ < 5) return;
  for (int p = debutSegment_ + 1; p < finSegment_ && DansTables(p); ++p) {
    Mot* h = nullptr;
    for (Mot* m : LecturesParDebut(p))
      if (Actif(m, true) && m->ATrait(2121)) {
        h = m;
        break;
      }
    if (!h) continue;
    Mot* r = nullptr;
    for (Mot* m : LecturesParDebut(h->DonneFin()))
      if (m->EstNonElimine() && m->ATrait(3719)) {
        r = m;
        break;
      }
    if (!r) continue;
    Mot* x = nullptr;
    for (int k = std::max(debutSegment_, h->DonneDebut() - 10); k <= h->DonneDebut() && !x; ++k)
      for (Mot* m : LecturesParDebut(k))
        if (ADMISE(m) && m->DonneInfoFlexion(1703) && m->DonneFin() == r->DonneFin()) {
          x = m;
          break;
        }
    if (!x) continue;
    bool deborde = false;
    // A reading that starts inside `x` and runs past its end blocks the marking, if it has state
    // flag 1 and an origin other than 12. For `x` on [2,5) the starts tried are 4 and 3, and a
    // reading on [4,6) is enough to block.
    for (int k = x->DonneFin() - 1; k > x->DonneDebut() && !deborde; --k)
      for (Mot* m : LecturesParDebut(k))
        if (m->EstNonElimine() && m->DonneOrigine() != 12 && m->EstDrapeauEtat1() && m->DonneFin() > x->DonneFin())
          deborde = true;
    if (!deborde) MarqueLecturesChevauchantes(x, 4);
  }
}

void Analex::VerifieNombreEtUnite() {
  if (etat_ <= 4) return;
  for (int p = debutSegment_; p + 1 < finSegment_ && DansTables(p); ++p) {
    Mot* h = nullptr;
    for (Mot* m : LecturesParDebut(p))
      if (Actif(m, false) && EstNombreOuCardinal(m)) {
        h = m;
        break;
      }
    if (!h) continue;
    Mot* u = nullptr;
    for (Mot* m : LecturesParDebut(h->DonneFin()))
      if (m->EstNonElimine() && m->DonneInfoFlexion(1703)) {
        u = m;
        break;
      }
    // A unit of a single character is too weak to overrule an identifier. With «10» on [0,1) and
    // «km» on [1,2), the category 84 reading on [0,2) is dropped below; with a one-letter unit it
    // stays.
    if (!u || u->DonneChaine().Longueur() <= 1) continue;
    for (Mot* m : LecturesParDebut(p))
      if (ADMISE(m) && m->EstCategorie(84) && m->DonneFin() == u->DonneFin()) {
        m->MetsEtat(1);
        break;
      }
  }
}

// Works in two stages at each position. First an identifier loses to a plain reading of the same
// span; then the signs inside the remaining identifiers are examined to see whether the words
// around them, an hour, or a number with its unit explain the text better.
void Analex::VerifieIdentificateurs() {
  if (etat_ <= 4) return;
  // A reading ending at `fin` that starts within the ten positions before `debut`.
  auto finitA = [this](int fin, int debut, const Predicat& p) {
    for (Mot* m : LecturesParFin(fin))
      if (ADMISE(m) && m->DonneDebut() >= debut - 10 && m->DonneDebut() <= debut && p(m)) return true;
    return false;
  };
  for (int p = debutSegment_; p + 1 < finSegment_ && DansTables(p); ++p) {
    const CopieLectures lectures(LecturesParDebut(p));
    for (Mot* v : lectures) {
      // The plain reading must be longer than two characters and lack flag 8, so a short form or a
      // presumed word does not displace an identifier. An identifier holding a blank also keeps
      // its state. In both cases `v` itself is done with and does not enter the second stage.
      if (v->EstNonElimine() && !v->EstDrapeau8() && v->DonneChaine().Longueur() > 2) {
        Mot* x = nullptr;
        for (Mot* m : lectures)
          if (m != v && ADMISE(m) && m->EstCategorie(84) && m->DonneFin() == v->DonneFin()) {
            x = m;
            break;
          }
        if (x) {
          if (!x->ContientCar(u' ')) x->MetsEtat(1);
          continue;
        }
      }
      if (!v->EstCategorie(84)) continue;
      bool ecarte = false;
      for (int k = v->DonneDebut(); k < v->DonneFin() && !ecarte; ++k)
        for (Mot* s : LecturesParDebut(k)) {
          // A sign that covers exactly the identifier's span is a rival reading of the whole, not
          // a separator within it, and proves nothing here.
          if (s == v || !s->EstNonElimine() || !EstSymboleTypographique(s) ||
              (s->DonneDebut() == v->DonneDebut() && s->DonneFin() == v->DonneFin()))
            continue;
          // Neither a prefix («HTTP/1.0» read as «Http» + «/») nor the
          // presumed reading of an unknown word is a word of its own there.
          const Predicat sansSupp1 = [](Mot* m) {
            return !m->EstDrapeauEtat1() && !m->EstDrapeau8() && !m->EstCategorie(2) && !m->EstCategorie(3);
          };
          const Predicat heure = [](Mot* m) { return m->EstCategorie(90); };
          // The word after starts past the sign: neither the sign nor the
          // identifier stands for it («pool/», «dists/ et pool/»).
          const int apresSigne = s->DonneFin();
          const Predicat apres = [&sansSupp1, apresSigne](Mot* m) {
            return m->DonneDebut() >= apresSigne && sansSupp1(m);
          };
          // For an identifier on [0,3) with the sign on [1,2), the left word must end at 1 and
          // start at 0 or before, and the right word must end at 3. The bound in finitA and the
          // one in `apres` together oblige the right word to start exactly at 2. An hour ending at
          // the sign is enough by itself.
          if ((finitA(s->DonneDebut(), v->DonneDebut(), sansSupp1) && finitA(v->DonneFin(), s->DonneFin(), apres)) ||
              finitA(s->DonneDebut(), v->DonneDebut(), heure)) {
            ecarte = true;
            break;
          }
          // The number need only start with the identifier; its end is free. It counts when an
          // active abbreviation with info 1703 or a symbol with info 1717 lies between the sign
          // and the identifier's end.
          const bool nombre = std::any_of(lectures.begin(), lectures.end(),
                                          [v](Mot* m) { return m != v && m->EstNonElimine() && m->EstCategorie(69); });
          if (nombre && TrouveMotActifEntrePositions(s->DonneFin(), v->DonneFin(), [](Mot* m) {
                return (m->EstAbreviation(false) && m->DonneInfoFlexion(1703)) ||
                       (m->EstSymbole() && m->DonneInfoFlexion(1717));
              })) {
            ecarte = true;
            break;
          }
        }
      // The verdict waits until the signs have been searched, because the two outcomes are
      // opposite: a dropped identifier leaves its inner signs as they are, and a kept one takes
      // them away, except a sign at its very first position.
      if (ecarte) {
        v->MetsEtat(1);
      } else if (v->EstNonElimine()) {
        // An identifier that stays keeps its slashes: no words of their own
        // stand on both sides for the sign to join.
        for (int k = v->DonneDebut() + 1; k < v->DonneFin(); ++k)
          for (Mot* s : LecturesParDebut(k))
            if (s->EstNonElimine() && EstSymboleTypographique(s) && s->DonneFin() <= v->DonneFin()) s->MetsEtat(1);
      }
    }
  }
}

void Analex::VerifieFinEnChiffre() {
  if (etat_ <= 4) return;
  for (int p = debutSegment_; p + 1 < finSegment_ && DansTables(p); ++p) {
    Mot* c = nullptr;
    for (Mot* m : LecturesParDebut(p))
      if (Actif(m, false) && !m->EstDrapeauEtat1() && FinitParChiffre(m->DonneChaine())) {
        c = m;
        break;
      }
    if (!c) continue;
    Mot* q = nullptr;
    for (Mot* m : LecturesParDebut(DonneJetonSuivantNonVide(p)))
      if (m->EstNonElimine() && EstNombreOuCardinal(m)) {
        q = m;
        break;
      }
    // The number must run past the end of `c`: with `c` on [3,4) and the number on [4,5) the check
    // goes on, but with `c` on [3,5) and the same number it stops, since the number is then
    // already part of `c`. A number holding a hyphen is not accepted.
    if (!q || q->DonneFin() <= c->DonneFin() || q->ContientCar(u'-')) continue;
    // The readings that share the span of `c` go with it, whatever their category or current
    // state.
    for (Mot* m : LecturesParDebut(p))
      if (m->DonneFin() == c->DonneFin()) m->MetsEtat(1);
  }
}

// When one span reads both as an enumerator (category 85) and as a number, what follows decides:
// before a unit, as in «3 km», the number stays, and before an ordinary word the enumerator does.
void Analex::VerifieEnumerateurs() {
  if (etat_ < 5) return;
  for (int p = debutSegment_; p + 1 < finSegment_ && DansTables(p); ++p) {
    Mot* v = nullptr;
    for (Mot* m : LecturesParDebut(p))
      if (Actif(m, false) && m->EstCategorie(85)) {
        v = m;
        break;
      }
    if (!v) continue;
    Mot* h = nullptr;
    for (Mot* m : LecturesParDebut(p))
      if (ADMISE(m) && EstNombreOuCardinal(m) && m->DonneFin() == v->DonneFin()) {
        h = m;
        break;
      }
    if (!h) continue;
    // The following readings are consulted whatever their state, so a unit already set aside still
    // speaks for the number.
    const ListeMots& apres = LecturesParDebut(h->DonneFin());
    if (std::any_of(apres.begin(), apres.end(),
                    [](Mot* m) { return m->DonneInfoFlexion(1703) || m->DonneInfoFlexion(1717) || m->ATrait(1419); }))
      v->MetsEtat(1);
    else
      h->MetsEtat(1);
    // A category 89 reading of the same span is dropped whichever of the two has won.
    for (Mot* m : LecturesParDebut(p))
      if (ADMISE(m) && m->EstCategorie(89) && m->DonneFin() == h->DonneFin()) {
        m->MetsEtat(1);
        break;
      }
  }
}

void Analex::VerifieTiretSuffixe() {
  // Starting at 1 at the earliest keeps the i - 1 in the blank count from going below zero.
  for (int i = std::max(debutSegment_, 1); i + 1 < finSegment_ && DansTables(i); ++i) {
    const ListeMots& ici = LecturesParDebut(i);
    // Two facts must meet: a blank typed before the position and a category 3 reading on it. After
    // a blank the sign does not attach what follows to the word before, so the other readings
    // marked as joined are dropped and the category 188 reading of the sign is recast as 197.
    if (ici.empty() || phrase_->DonneNbBlancsOrig(i - 1) == 0 ||
        std::none_of(ici.begin(), ici.end(), [](Mot* m) { return m->EstCategorie(3); }))
      continue;
    for (Mot* h : ici) {
      if (!h->EstDrapeauMorpho4() || h->EstCategorie(3)) continue;
      for (Mot* t : ici)
        if (t->EstCategorie(188)) {
          t->MetsCategorie(197);
          break;
        }
      h->MetsEtat(1);
    }
  }
}

void Analex::VerifieGuillemetsApresMorpho2() {
  for (int p = debutSegment_; p + 1 < finSegment_ && DansTables(p); ++p)
    for (Mot* q : LecturesParDebut(p)) {
      if (!EstCategGuillemetEtTrait1332(q) || DonneNbBlancsApresJeton(q->DonneFin() - 1) != 0) continue;
      // The search is for readings that end where the quotation mark ends, not where it starts:
      // such a reading already contains the mark, which then has no role of its own.
      const ListeMots& finissant = LecturesParFin(q->DonneFin());
      if (std::any_of(finissant.begin(), finissant.end(),
                      [this](Mot* m) { return Actif(m, false) && m->EstDrapeauMorpho2(); }))
        q->MetsEtat(1);
    }
}

#undef ADMISE

// Heuristic of ours: a word typed with its capital inside a segment, read both as a noun whose lemma the
// dictionary writes with the capital («la Manche», «la Bastille») and as the common noun of the same spelling
// and inflection, is the former; the common noun is set aside (state 4).
void Analex::PrefereNomEcritAvecCapitale() {
  namespace uc = kdt::UniCaractere;
  // The first position is left out because a capital there may be due to the sentence start and
  // says nothing about the noun.
  for (int p = debutSegment_ + 1; p < finSegment_ && DansTables(p); ++p) {
    const ListeMots& lectures = LecturesParDebut(p);
    for (Mot* capitale : lectures) {
      if (!capitale->EstNonElimine() || !capitale->EstCategorie(45) || !capitale->TexteCommenceParMajuscule())
        continue;
      const std::u16string_view lemme = capitale->DonneFormeCanonique().Vue();
      if (lemme.empty() || !uc::EstMajuscule(lemme[0])) continue;
      for (Mot* commun : lectures) {
        if (commun == capitale || !commun->EstNonElimine() || !commun->EstCategorie(45) ||
            commun->DonneFin() != capitale->DonneFin() || commun->DonneGenre() != capitale->DonneGenre() ||
            commun->DonneNombre() != capitale->DonneNombre())
          continue;
        const std::u16string_view autre = commun->DonneFormeCanonique().Vue();
        // The two lemmas must be equal except for the case of the first letter: for «Manche» and
        // «manche» both sizes are 6, «m» matches the lowered «M», and «anche» is the same. The
        // size test also protects autre[0], as `lemme` is known not to be empty.
        if (autre.size() == lemme.size() && autre[0] == uc::Minuscule(lemme[0]) && autre.substr(1) == lemme.substr(1))
          commun->MetsEtat(4);
      }
    }
  }
}

namespace {

// Heuristic of ours: «Saint-» or «Sainte-» before a known proper noun («la chapelle Saint-Roch», «la
// Sainte-Odile») names a place or a feast after that saint: the name presumed over both is no unknown word.
void ReconnaitNomsDeSaints(Analex& a) {
  for (int p = a.DonneDebutSegment(); p + 1 < a.DonneFinSegment(); ++p) {
    if (!a.TrouveMotAPosition(p, EstSaint, false, false)) continue;
    const ListeMots& apres = a.LecturesParDebut(p + 1);
    for (Mot* nom : a.LecturesParDebut(p)) {
      if (!nom->EstNonElimine() || !nom->EstCategorie(68) || !nom->EstDrapeau8() ||
          !ADetectionLexicale(*nom, kOrthoMotInconnu))
        continue;
      const int fin = nom->DonneFin();
      // The second part counts as known when it has an uncorrected reading without flag 8, joined
      // by the sign and ending where the whole name ends. For «Saint-Roch» that is the reading of
      // «Roch» from p + 1. The name stays; what it loses is the unknown-word detection.
      if (std::any_of(apres.begin(), apres.end(), [fin](Mot* m) {
            return m->EstNonElimine() && m->DonneFin() == fin && m->EstCategorie(68) && m->DonneAttributOctet() == 0 &&
                   !m->EstDrapeau8() && m->EstDrapeauMorpho4();
          }))
        RetireDetectionLexicale(*nom, kOrthoMotInconnu);
    }
  }
}

}  // namespace

void Analex::EnchaineVerificationsFormes() {
  if (!phrase_) return;
  // The order matters here. These steps create names and set readings aside, so they precede the
  // walk that notes which categories are present, and ReconnaitNomsDeSaints follows
  // ComposeNomsPropres in order to see the names just presumed.
  JoinsNomsPropresAdjacents();
  PrefereNomEcritAvecCapitale();
  ComposeNomsPropres();
  ReconnaitNomsDeSaints(*this);
  VerifieVerbeCorrigeInitial();
  // The checks below add no reading and change no category they look for:
  // one walk tells which of them have a reading to start from.
  bool barre = false, trait2121 = false, nombre = false, identifiant = false, finChiffre = false, enumerateur = false,
       tiret = false, guillemet = false;
  // The walk ignores the state of the readings, so a true flag says that a check may have work,
  // and the check still does its own tests. A new check that looks for another category needs its
  // own flag here.
  for (int p = debutSegment_; p < finSegment_ && DansTables(p); ++p)
    for (Mot* m : LecturesParDebut(p)) {
      const typCateg c = m->DonneCategorie();
      barre |= c == 196;
      nombre |= EstNombreOuCardinal(m);
      identifiant |= c == 84;
      enumerateur |= c == 85;
      tiret |= c == 3;
      guillemet |= c == 176;
      finChiffre = finChiffre || FinitParChiffre(m->DonneChaine());
      trait2121 = trait2121 || m->ATrait(2121);
    }
  if (barre) VerifieBarreOblique();
  if (trait2121) VerifieTrait2121();
  if (nombre) VerifieNombreEtUnite();
  if (identifiant) VerifieIdentificateurs();
  if (finChiffre) VerifieFinEnChiffre();
  if (enumerateur && nombre) VerifieEnumerateurs();
  if (tiret) VerifieTiretSuffixe();
  if (guillemet) VerifieGuillemetsApresMorpho2();
  // Locutions are arbitrated after the checks above, so readings those have dropped no longer take
  // part as locutions. The output end is meaningful just when the function answers true.
  for (int i = debutPlage_; i < finPlage_ && DansTables(i); ++i) {
    int fin = 0;
    if (!LecturesParDebut(i).empty() && DonneFinLocutionDominante(i, fin)) ArbitreLecturesSousLocution(i, fin);
  }
  if (etat_ <= 4) return;
  // From state 5 on, a reading of flag 8 gives way to another of the same span and category. The
  // state changes during the walk, so of two such readings that both have flag 8 the first goes
  // and the second, now without a rival, stays.
  for (int i = debutPlage_; i < finPlage_ && DansTables(i); ++i) {
    const ListeMots& ici = LecturesParDebut(i);
    for (Mot* p : ici)
      if (p->EstNonElimine() && p->EstDrapeau8() && std::any_of(ici.begin(), ici.end(), [p](Mot* m) {
            return m != p && m->EstNonElimine() && m->DonneFin() == p->DonneFin() &&
                   m->DonneCategorie() == p->DonneCategorie();
          }))
        p->MetsEtat(1);
  }
}

namespace {

// Two readings may start and end one proper name of several words.
bool PeutComposerNomsPropres(Mot* e, Mot* f) {
  // Each test from here on is a veto, and the two ends alone are examined: a part in the middle of
  // the chain is not looked at.
  if (e->EstMotFixe(MotFixeMont) || f->EstDrapeauMorpho2() ||
      (e->EstCategorie151Ou206Filtre() && !EstLectureDouteuse(e)))
    return false;
  // A sign-joined reading after the last part means that the name goes on beyond the chain, and
  // composing it here would cut it short.
  if (e->DonneAttributOctet() > 2 || e->ATraitLexical69() || f->ATraitLexical69() ||
      (e->EstDrapeau25() && e->ATraitLexical32()) ||
      f->TrouveMotADroite([](Mot* m) { return m->EstDrapeauMorpho4(); }, false, false))
    return false;
  if (e->TrouveMotSelon(EstPrepositionSimpleEtPourcentageSup77EtAutres, false, false) || e->EstCategorie(35) ||
      (e->EstCategorie(45) && f->EstCategorie(51)) || e->EstCategorie(3) || f->EstCategorie(3))
    return false;
  // Heuristic of ours: a common noun and a capitalised day name after it
  // («Rendez-vous Lundi», «Réunion Mardi») are a noun and its date, no name.
  if (e->EstCategorie(45) && (EstCategNom45EtInfoFlexion1664(f) || f->TrouveMotSelon(EstCategNom45EtInfoFlexion1664, false, false)))
    return false;
  // The ends touch when the chain has just these two parts. A first part with flexion info 1783
  // then needs support: either a plain, certain and uncorrected proper noun without info 1645, or,
  // if it is itself doubtful, a certain proper noun that has info 1783 too.
  if (e->DonneFin() == f->DonneDebut() && e->DonneInfoFlexion(1783) && !e->EstDrapeau8()) {
    const bool nomSimple = e->TrouveMotSelon(
        [](Mot* m) {
          return m->EstCategorie(68) && !m->DonneInfoFlexion(1645) && !m->EstDrapeau8() && !EstLectureDouteuse(m) &&
                 m->DonneAttributOctet() == 0;
        },
        false, false);
    const bool prenomSur = EstLectureDouteuse(e) && e->TrouveMotSelon(
                                                        [](Mot* m) {
                                                          return m->EstCategorie(68) && m->DonneInfoFlexion(1783) &&
                                                                 !m->EstDrapeau8() && !EstLectureDouteuse(m) &&
                                                                 !m->EstDrapeau25();
                                                        },
                                                        false, false);
    if (!nomSimple && !prenomSur) return false;
  }
  const bool noel =
      f->EstMotFixe(MotFixeNoel) || f->TrouveMotSelon([](Mot* m) { return m->EstMotFixe(MotFixeNoel); }, false, false);
  return !noel || (!e->DonneInfoFlexion(1645) && !e->EstCategorie(51));
}

bool EstTitreDevantNom(Mot* e) {
  const auto titre = [](Mot* m) {
    return m->DonneAttributOctet() == 0 && !m->EstDrapeau8() && m->DonneNombre() == 1 && EstNomDePersonne(m);
  };
  // The chain holds the reading chosen as a name, while the title may be another reading of the
  // word, hence the second search.
  return titre(e) || e->TrouveMotSelon(titre, false, false);
}

// Heuristic of ours: a feminine singular title before a name («Mme Martin», «Mlle Roux») makes the name it
// starts feminine singular. Such a title is a feminine singular common noun that the dictionary writes with its
// capital, or an address title.
bool EstTitreFemininDevantNom(Mot* e) {
  const auto titre = [](Mot* m) {
    if (m->DonneAttributOctet() != 0 || m->EstDrapeau8() || !m->EstCategorie(45) || m->DonneNombre() != 1 ||
        m->DonneGenre() != 2)
      return false;
    const std::u16string_view lemme = m->DonneFormeCanonique().Vue();
    return EstTitreDAdresseMot(m) || (!lemme.empty() && uc::EstMajuscule(lemme[0]));
  };
  return titre(e) || e->TrouveMotSelon(titre, false, false);
}

}  // namespace

// From a candidate at each position, the chain grows to the left, then to the right, while `d`
// loses a share for the known parts. What remains of `d` becomes the percentage of the composed
// name, so a long run of known words makes a weaker name than one with unknown parts.
void Analex::ComposeNomsPropres() {
  auto candidat = [this](const ListeMots& liste) { return IterateurNomPropre(*this, liste, true); };
  // `b` is the cost of a known part. It is declared outside the loop, so the value set by the last
  // extension to the left also applies to the following chains, until another such extension
  // changes it.
  int b = 10;
  for (int a = debutPlage_; a < finPlage_ && DansTables(a); ++a) {
    Mot* m = candidat(LecturesParDebut(a));
    if (!m || m->EstCategorie(53)) continue;
    kdt::ListePretee<Mot*> listeChaine;  // lent: no list allocated per name
    ListeMots& chaine = *listeChaine;
    chaine.push_back(m);
    bool inconnu = m->DonneAttributOctet() != 0;
    // An uncorrected start gives 100 - 10 = 90. A known part added on its left brings 80, or 65 if
    // that part starts at position 0, where its capital may be due to the sentence start. A
    // corrected start leaves 100.
    int d = 100 - (m->DonneAttributOctet() == 0 ? b : 0);
    for (;;) {
      const int debut = chaine.front()->DonneDebut();
      if (debut <= debutSegment_) break;
      Mot* x = candidat(LecturesParFin(debut));
      // A candidate already in the chain ends the walk; without this test the loop could take the
      // same reading again and not stop.
      if (!x || std::find(chaine.begin(), chaine.end(), x) != chaine.end()) break;
      chaine.insert(chaine.begin(), x);
      inconnu |= x->DonneAttributOctet() != 0;
      int supplement = 15;
      // «Saint» before a sign-joined reading belongs to the name, so it costs nothing and is also
      // spared the extra 15 of the sentence start.
      if (EstSaint(x) &&
          x->TrouveMotADroite([](Mot* r) { return r->EstDrapeauMorpho4(); }, false, false)) {
        b = 0;
        supplement = 0;
      } else {
        b = 10;
      }
      if (x->DonneAttributOctet() == 0) d -= b;
      if (x->DonneAttributOctet() != 0 || x->DonneDebut() != 0) supplement = 0;
      d = std::max(0, d - supplement);
    }
    for (;;) {
      const int fin = chaine.back()->DonneFin();
      if (fin >= finSegment_) break;
      Mot* x = candidat(LecturesParDebut(fin));
      if (!x || std::find(chaine.begin(), chaine.end(), x) != chaine.end()) break;
      chaine.push_back(x);
      inconnu |= x->DonneAttributOctet() != 0;
      if (x->DonneAttributOctet() == 0) d = std::max(0, d - b);
    }
    Mot* dernier = chaine.back();
    // A possessive «'s» typed against the last part («Martin's») is taken into the name: no blank
    // may stand before or after the sign, and both readings are added together or not at all. They
    // change neither `d` nor `inconnu`.
    if (DonneNbBlancsApresJeton(dernier->DonneFin() - 1) == 0 && etat_ > 4 && dernier->DonneFin() < finSegment_) {
      for (Mot* q : LecturesParDebut(dernier->DonneFin())) {
        if (!Actif(q, false) || !q->EstCategorie(176) || !q->ATrait(1332) || q->ATrait(1243)) continue;
        if (DonneNbBlancsApresJeton(q->DonneFin() - 1) == 0)
          for (Mot* s : LecturesParDebut(q->DonneFin()))
            if (EstMotS(s)) {
              chaine.push_back(q);
              chaine.push_back(s);
              break;
            }
        break;
      }
    }
    // Heuristic of ours: a determined singular person noun before an unknown
    // name, a title («le Dr Lefèvre», «le Docteur Lefèvre»), is no part of
    // that name (without a determiner the title and name are one subject:
    // «Dr Martin reçoit»).
    if (inconnu && chaine.size() >= 2 && EstTitreDevantNom(chaine.front())) {
      const ListeMots& avant = LecturesParFin(chaine.front()->DonneDebut());
      if (std::any_of(avant.begin(), avant.end(), [](Mot* r) { return r->EstNonElimine() && r->EstCategorie(53); }))
        chaine.erase(chaine.begin());
    }
    // This comes after the title's removal, which can leave a single part. `d` reaches 0 with ten
    // known parts at 10 each, and such a run is not a name.
    if (d <= 0 || chaine.size() < 2 || !PeutComposerNomsPropres(chaine.front(), chaine.back())) continue;
    Mot* e = chaine.front();
    Mot* f = chaine.back();
    // Here the typed text is used as it stands instead of the text built from the parts, so this
    // name carries no correction. The share 102 is what 80 percent gives on the scale where 100 is
    // 128.
    if (e->EstDrapeau25() && !e->EstAbreviation(true) && f->EstDrapeau8()) {
      kdt::TexteEmprunte texte;  // a kept buffer
      EcritTexteSegmentEntre(*this, e->DonneDebut(), f->DonneFin(), *texte);
      CreeLecturePresumee(*texte, e->DonneDebut(), f->DonneFin(), 68, 102, true, true);
    } else if (Mot* nom = ComposeNomPropre(chaine, d, inconnu); nom && chaine.size() == 2 && EstTitreFemininDevantNom(e)) {
      nom->MetsGenre(2);
      nom->MetsNombre(1);
    }
  }
}

namespace {

// Readings of these categories do not dominate in DonneFinLocutionDominante, are not lowered
// there, and are passed over by ArbitreLecturesSousLocution.
bool EstCategorieIntroductrice(typCateg c) { return c == 10 || (c >= 12 && c <= 17) || (c >= 54 && c <= 59); }

bool FinitParPoint(const kdt::ChaineN& t) {
  return !t.EstVide() && (t[t.Longueur() - 1] == u'.' || t[t.Longueur() - 1] == u'\u2026');
}

}  // namespace

// Judges each candidate starting at `i` and keeps the furthest end among the accepted ones of flag
// 2. An accepted reading that has just trait 1104 leaves `fin` alone and lowers the shares of the
// readings inside it instead. When the answer is false, `fin` is 0.
bool Analex::DonneFinLocutionDominante(int i, int& fin) {
  int max = 0;
  bool trouve = false;
  fin = 0;
  // Only a locution or a reading of trait 1104 may dominate: without one the
  // walk below changes nothing.
  const ListeMots& ici = LecturesParDebut(i);
  if (std::none_of(ici.begin(), ici.end(),
                   [](Mot* r) { return r->EstNonElimine() && (r->EstDrapeau2() || r->ATrait(1104)); }))
    return false;
  const auto suitUnePreposition = [this](const Mot* r) {
    const ListeMots& avant = LecturesParFin(r->DonneDebut());
    return std::any_of(avant.begin(), avant.end(), [](Mot* m) {
      return m->EstNonElimine() && m->DonneOrigine() == 0 && m->DonneCategorie() >= 4 && m->DonneCategorie() <= 7;
    });
  };
  const CopieLectures lectures(ici);
  for (Mot* r : lectures) {
    if (!r->EstNonElimine() || (!r->EstDrapeau2() && !r->ATrait(1104))) continue;
    int e = r->DonneFin();
    // A locution ending with its period is measured without it at the end.
    if (EstLocutionTexte(*r) && !r->EstCategorie(180) && !r->EstCategorie725() &&
        FinitParPoint(r->DonneChaineTexte())) {
      // The period then serves the sentence as well: at the segment's end, before a quotation
      // mark, or before another period or ellipsis. A locution on [4,6) ending with its period is
      // measured as ending at 5, so its period is outside the arbitration.
      const char16_t suivant = r->DonneFin() < finSegment_ ? DonneCarDebutJetonBorne(r->DonneFin()) : 0;
      if (r->DonneFin() >= finSegment_ ||
          TrouveMotAPosition(r->DonneFin(), EstCategGuillemetSaufLexie58, true, false) || suivant == u'.' ||
          suivant == u'\u2026')
        e = r->DonneFin() - 1;
    }
    if (e < max || EstCategorieIntroductrice(r->DonneCategorie())) continue;
    // Heuristic of ours: an exclamative locution opens its clause and never
    // follows a preposition («il pense à ce que Paul dit»): there it lowers
    // none of its words.
    if (r->EstCategorie(19) && suitUnePreposition(r)) continue;
    if (!r->EstCategorie(68) && r->DonneEtatCasseLexie() != 7 && r->DonneEtatCasse() == 7 &&
        TrouveMotActifEntrePositions(r->DonneDebut() + 1, r->DonneFin(), EstCategNomPropre68))
      continue;
    // A reading attached by a sign to the end of the locution shows that the text goes on, so the
    // locution does not dominate, unless that reading is of category 34. Category 714 at position
    // 0 is exempt.
    if (!(r->DonneDebut() == 0 && r->EstCategorie(714))) {
      Mot* apres = r->TrouveMotADroite([](Mot* m) { return m->EstDrapeauMorpho4(); }, false, false);
      if (apres && !apres->EstCategorie(34)) continue;
    }
    if (etat_ > 4) {
      bool croiseSansCasse = false, croiseSupp1 = false, croise = false;
      // Crossing means starting before the locution and ending inside it. For a locution on [4,8),
      // a reading on [2,5) crosses, but one on [2,4) merely precedes it and one on [2,8) covers
      // it.
      for (int k = std::max(debutSegment_, r->DonneDebut() - 10); k < r->DonneDebut(); ++k)
        for (Mot* c : LecturesParDebut(k))
          if (c->EstNonElimine() && c->DonneFin() > r->DonneDebut() && c->DonneFin() < r->DonneFin()) {
            croise = true;
            croiseSansCasse |= !c->ATraitLexical20();
            croiseSupp1 |= c->EstDrapeauEtat1();
          }
      const kdt::ChaineN& f = r->DonneChaine();
      const bool identifiantCourt = r->EstCategorie(84) && (f.Longueur() == 1 || EstToutEnCapitales(f));
      // State flag 1 decides how easily the locution yields. With it, a crossing reading without
      // lexical trait 20 is enough, except against an identifier of one character or in capitals;
      // without it, the crossing reading must have the flag itself.
      if (r->EstDrapeauEtat1() && croiseSansCasse && !identifiantCourt) continue;
      if (!r->EstDrapeauEtat1() && croiseSupp1) continue;
      if (!r->EstDrapeauEtat1() && DonneNbBlancsApresJeton(r->DonneFin() - 1) == 0 &&
          TrouveMotActifEntrePositions(r->DonneDebut() + 1, r->DonneFin(), [r](Mot* m) {
            return m->EstCategorie(68) && m->DonneOrigine() != 12 && m->DonneFin() > r->DonneFin();
          }))
        continue;
      if (croise && !f.EstVide() && f[f.Longueur() - 1] == u'.') continue;
    }
    if (r->EstDrapeau2()) {
      max = e;
      trouve = true;
    } else {
      // Words whose separate reading is as common as the locution lose only
      // enough to leave the locution first where both make a whole sentence.
      // Heuristic of ours: those of an erroneous spelling (trait 58) lose
      // nothing, so that they come first where they make a whole sentence
      // («pour eux même si…» is not «eux-mêmes»).
      const int part = !r->ATrait(kTraitMotsSeparesCourants) ? 75 : r->ATrait(58) ? 100 : 98;
      for (int k = r->DonneDebut(); k < r->DonneFin() && DansTables(k); ++k)
        for (Mot* x : LecturesParDebut(k)) {
          // Flag 31 marks a reading whose share has already been lowered, so a second locution
          // over the same words does not lower it again.
          if (x == r || EstCategorieIntroductrice(x->DonneCategorie()) || x->EstDrapeau31() || x->ATraitLexical0())
            continue;
          // What lies inside the locution is lowered, but not its rivals of the same span. For one
          // on [4,7), readings on [4,6) and [5,7) are lowered, while those on [4,7) and [5,8) are
          // not.
          if (x->DonneFin() < r->DonneFin() || (x->DonneFin() == r->DonneFin() && k > r->DonneDebut())) {
            x->AppliquePourcentage(part);
            x->MetsDrapeau31(true);
          }
        }
    }
  }
  fin = max;
  return trouve;
}

namespace {

bool ContientApostrophe(const kdt::ChaineN& t) {
  const std::u16string_view v = t.Vue();
  return v.find(u'\'') != std::u16string_view::npos || v.find(u'\u2019') != std::u16string_view::npos;
}

// A proper noun of flag 8 with a hyphen in its form.
bool EstNomPropreAvecTiretMarque(Mot* m) { return m->EstDrapeau8() && m->EstCategorie(68) && m->ContientCar(u'-'); }

// A punctuation reading longer than one character («...»).
bool EstPonctuationLongue(Mot* m) { return m->EstCategorie(180) && m->DonneChaine().Longueur() > 1; }

}  // namespace

// Gathers the readings under the locution in `retenues` and decides their fate at the end, because
// a crossing reading or another locution found late in the walk changes the outcome for those
// gathered earlier.
void Analex::ArbitreLecturesSousLocution(int debut, int fin) {
  // Without a reading that ends at its start, or one that begins at its end, the locution does not
  // connect with its neighbours, and setting its words aside could leave no path through the
  // sentence. The segment start and the range end need no neighbour.
  if (debut != debutSegment_ && LecturesParFin(debut).empty()) return;
  if (fin < finPlage_ && DansTables(fin) && LecturesParDebut(fin).empty()) return;
  const bool relanceAvancee = analyseur_ && analyseur_->DonneEtapeRelance() >= 4;
  bool croise = false, autre = false, debutNomPropre = false;
  boost::container::small_vector<Mot*, 32> retenues;
  for (int k = debut; k < fin && DansTables(k); ++k) {
    const ListeMots& ici = LecturesParDebut(k);
    for (Mot* x : ici) {
      // A reading over the locution's end.
      if (x->DonneFin() > fin && x->DonneEtat() == 0 && !x->EstCategorie725()) {
        bool c = false;
        // A locution or a text with an apostrophe counts as crossing if it has no period. With
        // one, it counts when a punctuation reading of several characters, such as «...», starts
        // at the locution's end.
        if (x->EstLocution() || ContientApostrophe(x->DonneChaineTexte())) {
          const bool ponctuationApres =
              fin < finSegment_ && DansTables(fin) &&
              std::any_of(LecturesParDebut(fin).begin(), LecturesParDebut(fin).end(),
                          [](Mot* p) { return p->EstNonElimine() && EstPonctuationLongue(p); });
          c = !x->ContientCar(u'.') || ponctuationApres;
        }
        // A reading over the end that is none of these kinds is not a crossing: it goes on through
        // the tests below and may still be gathered.
        c = c || (x->EstCategorie(69) && x->DonneChaine().Longueur() > 1 && x->ContientCar(u'-')) ||
            (x->EstCategorie(84) &&
             !TrouveVarianteMemeFin(debut, fin, [](Mot* v) { return v->ATrait(1327); }, x, false, false, 0, false)) ||
            x->EstCategorie(90) || x->EstCategorie(89) || x->EstCategorie(86) || EstNomPropreAvecTiretMarque(x);
        if (c) {
          croise = true;
          continue;
        }
      }
      // A locution whose start another locution covers.
      if (x->EstLocution()) {
        // `j` is where the first word of `x` ends, so `y` covers that word from further left. With
        // debut = 0, k = 3 and j = 4, a locution on [1,4) counts, but not one on [0,4), which
        // starts with the dominant one. The break leaves this position's list, and the walk goes
        // on at the next.
        const int j = DonneJetonSuivantNonVide(k);
        Mot* y = nullptr;
        if (j > k && DansTables(j)) {
          for (Mot* f : LecturesParFin(j))
            if (f->EstNonElimine() && f->EstLocution() && (!f->EstOrigine10A12() || relanceAvancee)) {
              y = f;
              break;
            }
          if (!y)
            for (Mot* f : LecturesParFin(j))
              if (f->EstNonElimine() && EstAttenduDevantMotSuivant(f)) {
                y = f;
                break;
              }
        }
        if (y && !y->EstDrapeau8() && y->DonneDebut() < k && y->DonneDebut() != debut && !y->ATrait(1103)) {
          autre = true;
          break;
        }
      }
      if (x->DonneDebut() == debut && x->DonneFin() >= fin) {
        // Readings that start with the locution and reach its end are spared, the locution
        // included. The exception is a «.» spread over two or more positions when a longer
        // punctuation reading exists, which then goes on to the tests below.
        const bool pointLong = x->DonneFin() == fin && fin - debut >= 2 && x->DonneChaine() == kdt::ChaineN(u".") &&
                               x->TrouveVariante(EstPonctuationLongue, 10, false);
        if (!pointLong) continue;
      }
      if (EstCategorieIntroductrice(x->DonneCategorie())) continue;
      if (x->EstCategorie(188) && !x->TrouveMotAGauche(EstCategTiretOuSymboleEtFormeOuCategSymboleEtForme, false, false) &&
          !x->TrouveMotADroite(EstCategTiretOuSymboleEtFormeOuCategSymboleEtForme, false, false))
        continue;
      const auto heure = [](Mot* h) { return h->EstCategorie(90); };
      if (x->EstMotFixe(2) && x->DonneFin() == fin && x->TrouveMotSelon(heure, false, false)) {
        // A word that may belong to an hour is made less likely instead of being set aside, and
        // this applies at once, whatever the final outcome.
        x->MetsPourcentage(89);
        continue;
      }
      if (k == debut && x->EstCategorie(69) && x->TrouveMotSelon(heure, false, false)) continue;
      if (debutNomPropre && x->EstCategorie(68) && x->EstDrapeau8()) continue;
      // A proper noun in its expected case at the start protects the presumed names met after it,
      // so the order of the walk counts: those already gathered stay gathered.
      if (k == debut && x->EstNomPropreInfo1783() && EstCasseConforme(x)) {
        debutNomPropre = true;
        continue;
      }
      if (!x->EstMotFixe(1533) || x->EstOrigine10Ou11()) retenues.push_back(x);
    }
  }
  // Three outcomes: with no obstacle the gathered readings are set aside, with just a crossing
  // they are kept at a lower share, and with another locution over the same words they are left
  // untouched, crossing or not.
  if (!autre && !croise)
    for (Mot* x : retenues) x->MetsEtat(4);
  else if (croise && !autre)
    for (Mot* x : retenues) x->AppliquePourcentage(77);
}
