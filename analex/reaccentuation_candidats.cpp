// Re-accentuation: the window's segments and their candidate spellings.
#include <deque>

#include "analex/reaccentuation.h"
#include "dico/formes/info_forme_dico_francais.h"
#include "kdt/chaine_malgray.h"
#include "verbule/formes_speciales_caracteres.h"

namespace {

using rdico::InfoFormeDicoFrancais;

// The comparisons take the tolerance values 0 (exact), 4 (case), 6 (case
// and accents), 12 (case and separators), 13 (12, ligatures as written),
// 14 (12 and accents), 15 (14 and ligatures): flag 1 adds the ligatures.
kdt::ChaineN SansLigatures(kdt::ChaineN t) { return t.Deligature(); }

// Tolerance 15 strips the ligatures of both sides and compares at 14. Otherwise the ligature flag
// is cleared, so 13 is compared as 12.
bool EgalR(const kdt::ChaineN& a, const kdt::ChaineN& b, unsigned tolerance) {
  if (tolerance == 15) return kdt::Egal(SansLigatures(a), SansLigatures(b), 14);
  return kdt::Egal(a, b, tolerance & ~1u);
}

// At 15 both texts lose their ligatures before the cut: the prefix is measured in units, and
// spelling out a ligature changes the length. The inner call gets 14, so the recursion is one
// level deep.
bool CommenceParR(const kdt::ChaineN& texte, const kdt::ChaineN& debut, unsigned tolerance) {
  if (tolerance == 15) return CommenceParR(SansLigatures(texte), SansLigatures(debut), 14);
  return texte.Longueur() >= debut.Longueur() && EgalR(texte.SousChaine(0, debut.Longueur()), debut, tolerance);
}

// `motif` lies in `texte` at `position`.
bool ContientALaPos(const kdt::ChaineN& texte, int position, const kdt::ChaineN& motif, unsigned tolerance) {
  if (position < 0 || static_cast<std::size_t>(position) + motif.Longueur() > texte.Longueur()) return false;
  return EgalR(texte.SousChaine(static_cast<std::size_t>(position), motif.Longueur()), motif, tolerance);
}

// The text before `position` ends with `motif`.
bool TermineALaPos(const kdt::ChaineN& texte, int position, const kdt::ChaineN& motif, unsigned tolerance) {
  if (position < 0 || static_cast<std::size_t>(position) > texte.Longueur()) return false;
  return kdt::TerminePar(texte.SousChaine(0, static_cast<std::size_t>(position)), motif, tolerance & ~1u);
}

// Gives null for a null pointer or a form of another class. EstFormeRejetee refuses those, so the
// segmentation and the candidate loop dereference the result without a test.
const InfoFormeDicoFrancais* EnFormeFrancaise(const rdico::InfoFormeDico* f) {
  return dynamic_cast<const InfoFormeDicoFrancais*>(f);
}

std::uint32_t LongueurPrefixe(const InfoFormeDicoFrancais& f) { return f.InfoMot ? f.InfoMot->LongueurPrefixe : 0; }
std::uint32_t LongueurSuffixe(const InfoFormeDicoFrancais& f) { return f.InfoMot ? f.InfoMot->LongueurSuffixe : 0; }

template <std::size_t N>
bool EstParmi(std::uint32_t v, const std::uint32_t (&liste)[N]) {
  for (std::uint32_t x : liste)
    if (x == v) return true;
  return false;
}

kdt::ChaineN ApostrophesDroites(kdt::ChaineN t) {
  std::u16string u = t.Libere();
  for (char16_t& c : u)
    if (kdt::UniCaractere::EstApostrophe(c)) c = u'\'';
  return kdt::ChaineN(std::move(u));
}

}  // namespace

// Turns a position in the segment text into one in the window; 0xFFFF stands for no adjusted
// start. With an offset of 10, a start of 12 gives 2, and a start of 8, which lies before the
// window, gives 0.
int Reaccentuation::DebutLocal(const InfoFormeDicoFrancais& f) const {
  const int d = (f.DebutAjuste != 0xFFFF ? f.DebutAjuste : f.Debut) - decalageFenetre;
  return d > 0 ? d : 0;
}

int Reaccentuation::FinLocale(const InfoFormeDicoFrancais& f) const {
  const int e = f.Fin - decalageFenetre;
  return e > 0 ? e : 0;
}

// Reinitialise must come first: it sets the offset back to 0, so the new one is stored after it.
// The unaccented copy is made unit for unit, so a position designates the same letter in both
// texts; CherchePlusProbables and EstCandidatExclu rely on that.
void Reaccentuation::PrepareTexte(kdt::ChaineN texte, int decalage) {
  Reinitialise();
  texteFenetre = ApostrophesDroites(std::move(texte));
  std::u16string d = texteFenetre.U16();
  for (char16_t& c : d) c = kdt::UniCaractere::SansAccent(c);
  texteFenetreDesaccentue = kdt::ChaineN(std::move(d));
  decalageFenetre = decalage;
}

bool Reaccentuation::EstFormeRejetee(const rdico::InfoFormeDico* forme) const {
  static constexpr std::uint32_t kMotsApresA[] = {21355, 24407, 19852, 109472, 21674, 24098};
  static constexpr std::uint32_t kMotsExclus[] = {89594, 107084, 24946};
  const InfoFormeDicoFrancais* f = EnFormeFrancaise(forme);
  if (!f || (f->Info & 0x1000)) return true;
  if (f->EstPrefixe() || f->EstSuffixe() || LongueurPrefixe(*f) != 0) return true;
  // The lexicon the dictionary is made from marks no word with bit 1 nor
  // form with 0x2000: only the excluded words (bit 0) are refused here.
  if (f->InfoMot && (f->InfoMot->Info & 1)) return true;
  if (f->ContientFlexion(72) || f->ContientFlexion(73) || f->ContientFlexion(74)) return true;
  // The start is clamped to 0 but the end is not: it may be negative or lie past the window, hence
  // the bounds on `e` in the tests below.
  const int s = DebutLocal(*f), e = f->Fin - decalageFenetre;
  const int n = static_cast<int>(texteFenetre.Longueur());
  if (ContientALaPos(texteFenetre, s, "a", 4) && (EstParmi(f->NoMot, kMotsApresA) || kdt::Egal(f->Forme, "à la", 4)))
    return true;
  if (EstParmi(f->NoMot, kMotsExclus)) return true;
  if ((f->NoMot == 61877 || f->NoMot == 11927) && e <= n && ContientALaPos(texteFenetre, s, "orange", 4)) return true;
  if ((f->NoMot == 157925 || f->NoMot == 145218) && e <= n && TermineALaPos(texteFenetre, e, "orange", 4)) return true;
  if (f->NoCateg() == 58) return true;
  if (f->Forme == kdt::ChaineN("eût")) return true;
  if (f->NoMot == 17847 && TermineALaPos(texteFenetre, s, "à ", 6)) return true;
  // The bounds on `e` make the next unit readable. The form is refused before one of four
  // punctuation marks, or when its last typed unit is an accented "à", as in "de là". At the very
  // end of the window neither test applies.
  if (kdt::Egal(f->Forme, "de la", 4) && e >= 0 && e < n) {
    const char16_t c = texteFenetre[static_cast<std::size_t>(e)];
    if (c == u',' || c == u'.' || c == u';' || c == u':' || ContientALaPos(texteFenetre, e - 1, "à", 4)) return true;
  }
  return false;
}

std::vector<SegmentAccent> Reaccentuation::DecoupeEnSegments(const FormesDico& formes,
                                                             std::vector<FormesDico>& formesAuDebut) const {
  const int n = static_cast<int>(texteFenetre.Longueur());
  auto blanc = [this](int i) { return kdt::UniCaractere::EstBlanc(texteFenetre[static_cast<std::size_t>(i)]); };
  std::vector<std::vector<int>> fins(static_cast<std::size_t>(n) + 1);
  formesAuDebut.assign(static_cast<std::size_t>(n), {});
  for (const auto& forme : formes) {
    if (EstFormeRejetee(forme.get())) continue;
    const InfoFormeDicoFrancais& f = *EnFormeFrancaise(forme.get());
    const int s = DebutLocal(f), e = std::min(FinLocale(f), n);
    if (s >= e) continue;
    // When the typed span is as long as the whole spelling, a form with a suffix is dropped. When
    // the lengths differ, such a form needs its suffix in the text that follows, either written
    // out with a space after it or elided.
    if (static_cast<std::size_t>(e - s) == f.Forme.Longueur()) {
      if (LongueurSuffixe(f) != 0) continue;
    } else if (LongueurSuffixe(f) != 0 && LongueurPrefixe(f) == 0) {
      const kdt::ChaineN S = f.Suffixe() + kdt::ChaineN(" ");
      const kdt::ChaineN R = texteFenetre.SousChaine(static_cast<std::size_t>(e));
      const bool garde = CommenceParR(R, S, 15) || (S.TerminePar("de ") && CommenceParR(R, " d'", 12)) ||
                         (S.TerminePar("que ") && CommenceParR(R, " qu'", 12)) ||
                         (S.TerminePar("si ") && CommenceParR(R, " s'", 12));
      if (!garde) continue;
    }
    fins[static_cast<std::size_t>(s)].push_back(e);
    formesAuDebut[static_cast<std::size_t>(s)].push_back(forme);
  }
  // Breadth first over positions: the fewest segments, the first reached
  // winning between equally short ones.
  std::vector<SegmentAccent> predecesseur(static_cast<std::size_t>(n) + 1, {0, 0});
  std::deque<int> file;
  // Leading blanks are skipped unless a form starts on one. The start then keeps its initial link
  // {0, 0}: two blanks and "ab", without any form, give the segments {0, 0} and {2, 4}, the first
  // being empty.
  int a = 0;
  while (a < n && fins[static_cast<std::size_t>(a)].empty() && blanc(a)) ++a;
  file.push_back(a);
  while (a < n) {
    while (!file.empty()) {
      const int p = file.front();
      file.pop_front();
      for (int f : fins[static_cast<std::size_t>(p)]) {
        int i = f;
        while (i < n && blanc(i)) ++i;
        // An end of 0 marks a position not reached yet, since a form's end is greater than its
        // start. The link is stored at the next non-blank position but keeps the form's own end: a
        // form from 0 to 3 followed by one blank stores {0, 3} at 4.
        if (predecesseur[static_cast<std::size_t>(i)].second == 0) {
          predecesseur[static_cast<std::size_t>(i)] = {p, f};
          file.push_back(i);
          a = std::max(a, i);
        }
      }
    }
    if (a >= n) break;
    // No form leads further: the run of text up to the next form or blank.
    int i = a + 1;
    while (i < n && fins[static_cast<std::size_t>(i)].empty() && !blanc(i)) ++i;
    // Blanks after the run are skipped unless a form starts where the run ends. `j` lies beyond
    // the furthest position reached, so this link replaces none.
    int j = i;
    if (fins[static_cast<std::size_t>(i)].empty())
      while (j < n && blanc(j)) ++j;
    predecesseur[static_cast<std::size_t>(j)] = {a, i};
    file.push_back(j);
    a = j;
  }
  std::vector<SegmentAccent> segments;
  // Follows the links back from the end. Each leads to a smaller position, so the walk stops at 0,
  // and inserting in front restores the reading order. An empty window gives no segment.
  for (int p = n; p != 0;) {
    const SegmentAccent seg = predecesseur[static_cast<std::size_t>(p)];
    segments.insert(segments.begin(), seg);
    p = seg.first;
  }
  return segments;
}

void Reaccentuation::CollecteCandidats(const ContextePerso* contexte, std::vector<SegmentAccent>& segments,
                                       const FormesDico& formes) {
  std::vector<FormesDico> formesAuDebut;
  segments = DecoupeEnSegments(formes, formesAuDebut);
  const int n = static_cast<int>(texteFenetre.Longueur());
  for (const auto& [s, e] : segments) {
    const kdt::ChaineN T = texteFenetre.SousChaine(static_cast<std::size_t>(s), static_cast<std::size_t>(e - s));
    bool deForme = false;
    if (s < n)
      for (const auto& forme : formesAuDebut[static_cast<std::size_t>(s)]) {
        const InfoFormeDicoFrancais& f = *EnFormeFrancaise(forme.get());
        // Several forms can share a start: with ends 3 and 8 and a segment that ends at 8, the
        // first is passed over. A form with a suffix is taken whatever its end.
        if (FinLocale(f) != e && !(LongueurSuffixe(f) != 0 && LongueurPrefixe(f) == 0)) continue;
        if (!f.ConvientAuChoixOrthographe(contexte)) continue;
        kdt::ChaineN G = f.Radical();
        if (G.Longueur() == 1 && !(G == kdt::ChaineN("a")) && !(G == kdt::ChaineN("à")) && !kdt::Egal(G, T, 4))
          continue;
        std::uint32_t c = f.NoCateg();
        if (kdt::CommenceParMajuscule(G) && c != 67 &&
            kdt::UniCaractere::EstMinuscule(texteFenetre[static_cast<std::size_t>(s)]))
          continue;
        // When just the ligatures differ, the candidate takes the typed spelling: "œuvre" typed
        // "oeuvre" becomes "oeuvre". Its key then matches the segment, and the unit-by-unit
        // comparison in ConstruitPropositions stays aligned.
        if (!EgalR(G, T, 14) && EgalR(G, T, 15)) G.Deligature();
        const std::uint32_t w = f.NoMot;
        if (G.Longueur() == 4 && chaineling::ContientJusteDesChiffres(G) && G.U16() >= u"1001" && G.U16() <= u"2100")
          c = 100;
        const int r = f.InfoMot ? static_cast<std::int8_t>(f.InfoMot->NoRang) : 0;
        const bool sansFlexion = f.NosFlexions[0].NoFlexion == 255;
        const bool unSeul = (c == 143 && kdt::Egal(G, "où", 4)) || c == 146 || c == 150 ||
                            (c == 108 && EgalR(G, kdt::ChaineN("s'"), 12));
        if (!sansFlexion && !unSeul) {
          for (const auto& x : f.NosFlexions) {
            if (x.NoFlexion == 255) break;
            const int v = x.NoFlexion;
            if (v >= 72 && v <= 74) continue;
            AjouteCandidat(c, v, G, w, r, T, s, forme);
            if ((c == 53 || c == 148) && v == 17 && EgalR(G, kdt::ChaineN("l'"), 12))
              AjouteCandidat(c, 19, G, w, r, T, s, forme);
          }
        } else {
          AjouteCandidat(c, 0, G, w, r, T, s, forme);
        }
        if (c == 53 && (G == kdt::ChaineN("du") || G == kdt::ChaineN("des")))
          AjouteCandidat(6, 0, G, w, 0, T, s, forme);
        deForme = true;
      }
    // Without a form, or when the tests above filtered them all out, the typed text becomes the
    // candidate, so the segment still has an entry.
    if (deForme) continue;
    if (T.Longueur() == 1 && ClassesCar::EstTiretOuTDU(T[0]))
      AjouteCandidat(197, 0, T, 91203, 0, T, s, nullptr);
    else
      AjouteCandidat(0, 0, T.Longueur() == 1 && kdt::UniCaractere::EstApostrophe(T[0]) ? kdt::ChaineN("'") : T, 0, 0, T,
                     s, nullptr);
  }
}

void Reaccentuation::AjouteCandidat(std::uint32_t categorie, int flexion, const kdt::ChaineN& graphie,
                                    std::uint32_t noMot, int rang, const kdt::ChaineN& tape, int debut,
                                    const std::shared_ptr<rdico::InfoFormeDico>& forme) {
  // Accents count here: "a" typed for "à" is not identical, "A" typed for "a" is. Word number 0,
  // given to text without a form, does not count as typed.
  const bool identique = noMot != 0 && EgalR(graphie, tape, 13);
  // Recorded before the search for an equal candidate, which can return early: a word typed at two
  // places shares one candidate but needs both its starts noted.
  if (identique) NoteFormeTapee(debut, static_cast<int>(categorie), flexion, static_cast<int>(noMot));
  // The key has neither capitals nor accents, so "a" and "à" share one list and compete for the
  // same segment.
  std::vector<CandidatAccent>& liste = tableCandidats.TrouveOuInsere(CleNormalisee(graphie));
  for (CandidatAccent& c : liste)
    if (c.categorie == categorie && c.flexion == flexion && c.graphie == graphie && c.identiqueTapee == identique) {
      c.formes.push_back(forme);
      return;
    }
  CandidatAccent c;
  c.categorie = categorie;
  c.flexion = static_cast<std::int16_t>(flexion);
  c.graphie = graphie;
  c.noMot = noMot;
  c.rangMot = rang;
  c.identiqueTapee = identique;
  c.formes.push_back(forme);
  liste.push_back(std::move(c));
}

void Reaccentuation::NoteFormeTapee(int debut, int categorie, int flexion, int noMot) {
  tableFormesTapees.TrouveOuInsere(debut).push_back(FormeTapee{categorie, static_cast<std::int16_t>(flexion), noMot});
}
