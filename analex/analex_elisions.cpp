// The elision pass of state 7: an elided word typed with another sign for its
// apostrophe («l`homme», «m-en»), without it («l homme»), with a doubled one
// («l''homme»), an apostrophe typed where the words join («d'avantage»), and
// an elidable word typed whole before its apostrophe («le'homme»).
//
// The tokens glue a typed apostrophe to the letters before it («l'», «qu'»):
// a token of an elidable word and its apostrophe is the elided word already
// read; only a second lone apostrophe after it, or the word it may hide when
// joined to the next token, are looked at.
#include <string_view>

#include "analex/analex.h"
#include "analex/detections_lexicales.h"
#include "analex/elisions.h"
#include "analex/operations_analex.h"
#include "kdt/listes_pretees.h"
#include "kdt/textes_gardes.h"
#include "mots/mot.h"
#include "mots/predicats_pronoms_que.h"
#include "verbule/phrase.h"

namespace {

namespace UC = kdt::UniCaractere;
using kdt::ChaineN;

constexpr const char* kPonctApostrophePasAutrePonct = "Ponct_Apostrophe_PasAutrePonct";
constexpr const char* kSoudureApostropheDeTrop = "Soudure_ApostropheDeTrop";
constexpr const char* kSoudureJoindre = "Soudure_Joindre";
constexpr const char* kOrthoElisionRequiseDansCtx = "Ortho_ElisionRequiseDansCtx";

// The signs typed for an apostrophe: back-quote, acute accent, opening
// single quote, prime and the modifier letters that look like it.
bool PeutEtreErreurDApostrophe(char16_t c) {
  return c == u'`' || c == u'\u00B4' || c == u'\u2018' || c == u'\u2032' || c == u'\u02B9' || c == u'\u02BB';
}

bool EstIntronOuvrant(char16_t c) {
  return c == u'(' || c == u'[' || c == u'{' || c == u'\u00AB' || c == u'\u2018' || c == u'\u201C' || c == u'\u2039';
}
bool EstIntronFermant(char16_t c) {
  return c == u')' || c == u']' || c == u'}' || c == u'\u00BB' || c == u'\u2019' || c == u'\u201D' || c == u'\u203A' ||
         c == u'"' || c == u'\'';
}

// What may stand right before an elided word: a blank, a hyphen or dash, an
// opening bracket or quote, a sign typed for an apostrophe. A point is not
// one (a file suffix «.d» is no elided «de»).
bool EstSeparateurAvantElision(char16_t c) {
  return UC::EstBlanc(c) || EstTiretOuTDU(c) || PeutEtreErreurDApostrophe(c) || EstIntronOuvrant(c) || c == u'"';
}

bool EgalSansCasse(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (UC::Minuscule(a[i]) != UC::Minuscule(b[i])) return false;
  return true;
}

ChaineN Texte(std::u16string_view t) { return ChaineN(t.data(), t.size()); }

bool EstDeterminant(Mot* m) { return m->DonneCategorie() == 53; }
bool EstNomCommun(Mot* m) { return m->DonneCategorie() == 45; }
// A conjugated verb or auxiliary (not an infinitive nor a participle).
bool EstVerbeConjugue(const Mot* m) {
  return (m->DonneCategorie() == 151 || m->DonneCategorie() == 206) && (m->DonneModes() & (1 | 2 | 4));
}

bool CommenceParVoyelleOuH(const Mot* m) {
  const ChaineN& f = m->DonneChaine();
  return !f.EstVide() && UC::EstVoyelleOuH(f[0]);
}

// The typed capital of the first letter on a form looked up in lower case.
void AppliqueCasseInitiale(Mot* m, char16_t tape) {
  ChaineN f = m->DonneChaine();
  if (f.EstVide() || !UC::EstMajuscule(tape)) return;
  f = ChaineN(std::u16string(1, UC::Majuscule(f[0]))) + f.SousChaine(1);
  m->MetsForme(f);
  m->MetsFormeSauvee(f);
}

// The typed text of the segment read by token.
struct TexteJetons {
  const Analex& a;
  std::u16string_view texte;
  // The character at offset o; a blank outside the text.
  char16_t Car(int o) const {
    return o >= 0 && static_cast<std::size_t>(o) < texte.size() ? texte[static_cast<std::size_t>(o)] : u' ';
  }
  std::u16string_view Jeton(int j) const {
    const int o = a.DonneDebutJetonDansTexte(j), n = a.DonneLgJeton(j);
    if (o < 0 || n <= 0 || static_cast<std::size_t>(o + n) > texte.size()) return {};
    return texte.substr(static_cast<std::size_t>(o), static_cast<std::size_t>(n));
  }
  char16_t Apres(int j) const { return Car(a.DonneDebutJetonDansTexte(j) + a.DonneLgJeton(j)); }
  char16_t Premier(int j) const { return Car(a.DonneDebutJetonDansTexte(j)); }
};

// Token z is at the start of or inside an active sub-segment of `segment`.
bool EstDansSousSegmentActif(const Segment* segment, int z) {
  if (!segment) return false;
  for (const Segment* s : segment->DonneSousSegmentsActifs())
    if (s && z >= s->DonneDebut() && z < s->DonneFin()) return true;
  return false;
}

}  // namespace

void Analex::VerifieElisions() {
  if (EstEnModeMotSeul() || !phrase_) return;
  const TexteJetons vue{*this, texteSegment_.Vue()};
  auto jeton = [&](int j) { return vue.Jeton(j); };
  auto apres = [&](int j) { return vue.Apres(j); };
  auto premier = [&](int j) { return vue.Premier(j); };
  auto dansSegment = [&](int j) { return j >= debutSegment_ && j < finSegment_; };
  auto apostropheSeule = [&](int j) { return dansSegment(j) && DonneLgJeton(j) == 1 && UC::EstApostrophe(premier(j)); };
  auto retenue = [&](Mot* m) {
    return m->EstNonElimine() && (!m->EstOrigine10A12() || (analyseur_ && analyseur_->DonneEtapeRelance() >= 4));
  };
  auto dansSousSegment = [&](int z) { return EstDansSousSegmentActif(segment_, z); };
  auto casse = [&](Mot* m, int z) { m->MetsEtatCasse(static_cast<std::uint8_t>(DonneCasseJeton(z))); };

  // The elided readings of the letters of token z over (z, e), each with its detection.
  auto creeElidees = [&](int z, std::size_t lettres, int e, const char* detection) {
    kdt::ListePretee<Mot*> listeElidees;  // lent: kept with its storage
    ListeMots& elidees = *listeElidees;
    CreeLecturesElidees(Texte(jeton(z)), lettres, elidees);
    for (Mot* m : elidees) {
      m->RemplaceChaines(z, e);
      casse(m, z);
      m->MetsEspaceApres(0, 0);
      // Elided as typed: the parse's elision check leaves it to this detection.
      m->MetsDrapeauAccord2(true);
      if (!ValideNouveauMot(m)) continue;
      AjouteDetectionLexicale(*m, detection);
      m->MetsDrapeau25(true);
      // A letter before a blank is often a letter named («la lettre l est
      // muette»): the elided word there weighs half.
      if (detection == kSoudureApostropheRequise) m->MetsPourcentage(64);
      // An older reading of the same span and word gives way to it.
      kdt::ListePretee<Mot*> copie;  // lent: RetireLecture changes the position's list
      copie->assign(LecturesParDebut(z).begin(), LecturesParDebut(z).end());
      for (Mot* r : *copie)
        if (r != m && r->DonneFin() == e && r->DonneNoMot() == m->DonneNoMot()) RetireLecture(r);
    }
  };
  // The word the letters of z and the text of e make once joined, over z to e.
  auto chercheJointe = [&](int z, std::size_t lettres, int e, bool apostrophe) {
    if (e >= finPlage_ || !dansSegment(e)) return;
    kdt::TexteEmprunte emprunt;
    const ChaineN& joint = emprunt.Joins(jeton(z).substr(0, lettres), jeton(e));
    bool rares = true;
    kdt::ListePretee<Mot*> listeTrouvees;  // lent: kept with its storage
    ListeMots& trouvees = *listeTrouvees;
    CherchePartieApresElision(trouvees, joint, false, nullptr, debutPlage_, rares, false);
    const int fin = DonneJetonSuivantNonVide(e);
    for (Mot* m : trouvees) {
      m->RemplaceChaines(z, fin);
      casse(m, z);
      m->MetsEspaceApres(phrase_->DonneNbBlancsOrig(fin - 1), phrase_->DonneTypeEspaceOrig(fin - 1));
      m->MetsDrapeau2(false);
      if (!ValideNouveauMot(m)) continue;
      m->MetsEtat(3);
      m->MetsOrigine(6);
      m->MetsPourcentage(64);
      AppliqueCasseInitiale(m, premier(z));
      m->MetsDrapeau25(true);
      AjouteDetectionLexicale(*m, apostrophe ? kSoudureApostropheDeTrop : kSoudureJoindre);
    }
  };

  // Ours: the hyphen typed for the apostrophe («va-t-en», «m-en») belongs to
  // the elided word, whose correction then replaces it: the readings that the
  // hyphen joined to the next word get a copy over that word alone.
  auto detacheDuTiret = [&](int tiret, int mot) {
    if (!DansTables(tiret)) return;
    kdt::ListePretee<Mot*> listeJointes;  // lent: InsereLecture changes the position's lists
    ListeMots& jointes = *listeJointes;
    for (Mot* m : LecturesParDebut(tiret))
      if (m->DonneDebut() == tiret && m->DonneFin() > mot && m->EstDrapeauMorpho4()) jointes.push_back(m);
    for (Mot* m : jointes) {
      Mot* copie = m->Clone(this, 0);
      if (!copie) continue;
      copie->MetsDebut(mot);
      copie->EnleveDrapeauMorpho4();
      InsereLecture(copie);
    }
  };

  const int borne = DonneDernierJetonNonVide(finPlage_);
  for (int z = debutPlage_; z < borne; ++z) {
    if (DonneLgJeton(z) == 0) continue;
    const std::u16string_view t = jeton(z);
    // The elidable letters, typed alone or with their apostrophe.
    const bool avecApostrophe = t.size() > 1 && UC::EstApostrophe(t.back());
    const std::size_t lettres = avecApostrophe ? t.size() - 1 : t.size();
    if (!EstChaineFormantMotEliday(t.substr(0, lettres))) continue;
    const int t1 = DonneJetonSuivantNonVide(z);
    const int t2 = dansSegment(t1) ? DonneJetonSuivantNonVide(t1) : finSegment_;
    const int p = z == debutSegment_ ? -1 : DonneDernierJetonNonVide(z);
    const bool pSepare = p < 0 || UC::EstBlanc(apres(p)) || EstSeparateurAvantElision(premier(p));

    // «que» before «elle» is left as it is; so are sub-segments.
    auto exclu = [&] {
      for (Mot* m : LecturesParDebut(z))
        if (m->DonneDebut() == z && retenue(m) && EstCategQueSuiviElle(m)) return true;
      return dansSousSegment(z);
    };

    if (avecApostrophe) {
      // «l''homme»: the elided word's readings over both apostrophes.
      if (apostropheSeule(t1) && !exclu()) {
        creeElidees(z, lettres, DonneJetonSuivantNonVide(t1), kPonctApostrophePasAutrePonct);
        continue;
      }
      // «d'avantage»: the word that the letters and the next token make.
      if (dansSegment(t1) && !exclu()) chercheJointe(z, lettres, t1, true);
      continue;
    }

    bool autreSigne = false, apostrophe = false, tiret = false;
    int e = -1;
    const char16_t c1 = dansSegment(t1) ? premier(t1) : u' ';
    if (dansSegment(t1) && DonneLgJeton(t1) == 1 && PeutEtreErreurDApostrophe(c1) && !UC::EstBlanc(apres(t1)) &&
        pSepare) {
      // «l`homme»: a sign typed for the apostrophe.
      autreSigne = true;
      e = t2;
    } else if (dansSegment(t1) && DonneLgJeton(t1) == 1 && EstTiretOuTDU(c1) && dansSegment(t2) &&
               (EgalSansCasse(jeton(t2), u"en") || EgalSansCasse(jeton(t2), u"y")) && pSepare) {
      // «m-en», «j-y»: a hyphen typed for the apostrophe.
      autreSigne = true;
      tiret = true;
      e = t1;
    } else if (!UC::EstBlanc(apres(z))) {
      if (!apostropheSeule(t1)) continue;
      apostrophe = true;
      e = t2;
    } else {
      // «l homme»: a blank where the apostrophe goes, unless what stands
      // around makes the letter a word of its own.
      bool lettreSeule = false;
      if (z != debutSegment_ && p >= 0) {
        lettreSeule = (!UC::EstBlanc(apres(p)) && !EstSeparateurAvantElision(premier(p))) ||
                      (UC::EstApostrophe(premier(p)) && EgalSansCasse(t, u"s"));
        if (!lettreSeule && t.size() == 1) {
          bool voyelle = false, verbe = false;
          if (dansSegment(t1))
            for (Mot* m : LecturesParDebut(t1))
              if (m->DonneDebut() == t1 && retenue(m)) {
                voyelle |= CommenceParVoyelleOuH(m);
                verbe |= EstVerbeConjugue(m);
              }
          // «le point d est ici»: «d» after a noun and before a conjugated verb names
          // the letter («de» never stands there; «m», «l», «s» before a verb are clitics).
          lettreSeule = TrouveMotFinissantAPosition(z, EstDeterminant, false, false) || !dansSegment(t1) ||
                        (!voyelle && !UC::EstApostrophe(c1)) ||
                        (verbe && EgalSansCasse(t, u"d") && TrouveMotFinissantAPosition(z, EstNomCommun, false, false));
        }
      }
      if (!lettreSeule && z > debutSegment_ && p >= 0 && DonneLgJeton(t1) == 1 && EstIntronOuvrant(premier(p)) &&
          EstIntronFermant(c1))
        lettreSeule = true;
      if (lettreSeule) {
        if (!apostropheSeule(t1)) continue;
        apostrophe = true;
        e = t2;
      } else {
        e = apostropheSeule(t1) ? t2 : t1;
      }
    }
    if (exclu()) continue;
    if (tiret) {
      creeElidees(z, lettres, t2, kPonctApostrophePasAutrePonct);
      detacheDuTiret(t1, t2);
    } else if (!apostrophe) {
      creeElidees(z, lettres, e, autreSigne ? kPonctApostrophePasAutrePonct : kSoudureApostropheRequise);
    }
    chercheJointe(z, lettres, e, apostrophe);
  }
  ElideMotDevantApostrophe();
}

void Analex::ElideMotDevantApostrophe() {
  const int borne = DonneDernierJetonNonVide(finPlage_);
  if (borne < 0 || borne == debutSegment_) return;
  const TexteJetons vue{*this, texteSegment_.Vue()};
  for (int i = debutPlage_; i < borne; ++i) {
    const std::u16string_view t = vue.Jeton(i);
    if (t.size() < 3 || !UC::EstApostrophe(t.back()) || EstChaineFormantMotEliday(t.substr(0, t.size() - 1))) continue;
    const int n = DonneJetonSuivantNonVide(i);
    if (n < debutSegment_ || n >= finSegment_ || UC::EstBlanc(vue.Apres(i)) || !UC::EstVoyelleOuH(vue.Premier(n)) ||
        EstDansSousSegmentActif(segment_, i))
      continue;
    kdt::ListePretee<Mot*> listePleines;  // lent: kept with its storage
    ListeMots& pleines = *listePleines;
    CreeMotsPourChaine(pleines, Texte(t.substr(0, t.size() - 1)), false, true, false, false, 9, false, 0);
    for (Mot* r : pleines) {
      if (!r->ATrait(1228) || r->EstDrapeauMorpho2() || r->DonneChaine().Longueur() < 2) {
        delete r;
        continue;
      }
      const ChaineN elidee = FormeElidee(r->DonneChaine(), t.back());
      r->MetsForme(elidee);
      r->MetsFormeSauvee(elidee);
      r->MetsDrapeauMorpho2(true);
      r->MetsDrapeauAccord2(true);
      r->RemplaceChaines(i, i + 1);
      r->MetsEtatCasse(static_cast<std::uint8_t>(DonneCasseJeton(i)));
      r->MetsEspaceApres(0, 0);
      if (!ValideNouveauMot(r)) continue;
      r->MetsDrapeau25(true);
      AjouteDetectionLexicale(*r, kOrthoElisionRequiseDansCtx);
    }
  }
}
