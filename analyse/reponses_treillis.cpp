#include "analyse/reponses_treillis.h"

#include "mots/mot.h"
#include "mots/predicats_ponctuation_limites.h"
#include "mots/relais_analex.h"

thread_local ReponsesTreillis* ReponsesTreillis::courantes_ = nullptr;
std::atomic<std::uint64_t> ReponsesTreillis::prochaineSerie_{1};

// The reading's lattice is open to it (Mot::PorteOuverte) when the lattice
// is on the reading's sentence: the lattice's sentence is read once.
bool ReponsesTreillis::GardeMot(const Mot* m) const {
  if (!GardeTreillis(m->DonneAnalex()) || m->DonneSegment() != segment_) return false;
  if (!phraseLue_) {
    phrase_ = analex_->DonnePhrase();
    phraseLue_ = true;
  }
  return phrase_ && m->DonnePhrase() == phrase_;
}

// A reading's answers read its start or end, its segment and the lattice.
bool EstMotEnDebutDePhrase(Mot* m, ContexteAnalyse* c) {
  ReponsesTreillis* r = ReponsesTreillis::DuContexte(c);
  if (!r || !r->GardeMot(m)) return m->EstEnDebutDePhrase(false);
  return r->Donne(ReponsesTreillis::kDebutDePhraseDuMot, m->DonneDebut(), [m] { return m->EstEnDebutDePhrase(false); });
}

bool EstMotEnFinDePhrase(Mot* m, ContexteAnalyse* c) {
  ReponsesTreillis* r = ReponsesTreillis::DuContexte(c);
  if (!r || !r->GardeMot(m)) return m->EstEnFinDePhrase(c);
  return r->Donne(ReponsesTreillis::kFinDePhraseDuMot, m->DonneFin(), [m, c] { return m->EstEnFinDePhrase(c); });
}

// Its two halves, asked at its start and at its end.
bool EstMotEntreGuillemets(Mot* m, ContexteAnalyse* c) {
  ReponsesTreillis* r = ReponsesTreillis::DuContexte(c);
  if (!r || !r->GardeMot(m)) return m->EstEntreGuillemets();
  return r->Donne(ReponsesTreillis::kGuillemetOuvrantAvant, m->DonneDebut(), [m] {
    return m->TrouveMotAGauche(EstGuillemetOuvrant, true, false) != nullptr;
  }) && r->Donne(ReponsesTreillis::kGuillemetFermantApres, m->DonneFin(), [m] {
    return m->TrouveMotADroite(EstGuillemetFermant, true, false) != nullptr;
  });
}
