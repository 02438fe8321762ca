// The format check of a number written in digits on a reading placed in a
// sentence: the kind of blank between triads under a controller that allows
// the fine space, and the links and words the check leaves alone.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../mots/lectures_essai.h"
#include "analyse/analyseur.h"
#include "analyse/contexte_analyse.h"
#include "analyse/format_nombres.h"
#include "commun/reglages_fr_essai.h"
#include "reglages/positions_reglages.h"
#include "reglages/reglages_fr.h"
#include "verbule/phrase.h"
#include "../mots/detections_essai.h"

namespace {

namespace pos = reglages_fr::pos;
using essai::Lectures;
using essai::Lu;

struct ControleFine : CtrlCorr {
  bool PermetEspaceFine() override { return true; }
};

class FormatNombres : public essai::AvecReglagesFR {
 protected:
  FormatNombres() : analyseur_(perso_), c_(&perso_, &analyseur_) {
    analyseur_.PrepareSegment(&ctrl_, &segment_);
  }
  // The number «12 000» over two tokens, typed with a no-break space
  // between them, checked through a link of `relation`.
  Mot* Verifie(std::uint16_t relation = 81, bool trait28 = false) {
    l_ = std::make_unique<Lectures>(std::initializer_list<const char*>{"12", "000"}, &perso_);
    Mot* m = l_->Ajoute(Lu{.categorie = 69, .position = 0, .longueur = 2, .texte = "12 000"});
    if (trait28) m->MetsTraitLexical28(true);
    SArbre* n = l_->Noeud(m);
    Maman lien{nullptr, n, relation, 0, 0};
    n->VerifieFormatNombre(&c_, &lien);
    return m;
  }
  std::unique_ptr<PhraseImpl> phrase_ = PhraseImpl::Jetonise(kdt::ChaineN("il vient"));
  Segment segment_{phrase_.get(), 0, phrase_->NbJetons(), 0};
  ControleFine ctrl_;
  Analyseur analyseur_;
  ContexteAnalyse c_;
  std::unique_ptr<Lectures> l_;
};

TEST_F(FormatNombres, TypeDEspaceEntreLesTriades) {
  // The fine space is asked for and allowed: the no-break one is replaced.
  Mot* m = Verifie();
  EXPECT_EQ(essai::NomsDetections(m), std::vector<std::string>{"Typo_Nombres_Triades_TypeEspace"});
  EXPECT_EQ(m->DonneTexteAffiche(nullptr).U16(), u"12\u202F000");
  // Never through a link of relation 205, nor on a word with lexical trait 28.
  EXPECT_TRUE(essai::NomsDetections(Verifie(205)).empty());
  EXPECT_TRUE(essai::NomsDetections(Verifie(81, true)).empty());
  // Under «au choix» any blank is accepted.
  reglages_->Mets(pos::kTypographieNombresEspace, 4);
  EXPECT_TRUE(essai::NomsDetections(Verifie()).empty());
}

TEST_F(FormatNombres, SeparateurDeTriadesSelonLesReglagesEtLeControle) {
  const struct {
    int triades, espace;
    bool fine, insecable;
    char16_t attendu;  // 1: unchanged
  } cas[] = {
      {1, 5, false, false, u','},       {2, 5, false, false, u'.'},       {3, 1, false, false, u'\''},
      {0, 5, true, true, u'\u202F'},    {0, 4, false, true, u'\u00A0'},   {0, 5, false, false, u' '},
      {0, 2, true, true, u'\u00A0'},    {0, 2, true, false, u' '},        {0, 1, true, true, u' '},
      {0, 3, true, true, 1},            {4, 5, true, true, 1},
  };
  for (const auto& c : cas) {
    char16_t u = 1;
    c_.DonneSeparateurDeTriades(c.triades, c.espace, &u, c.fine, c.insecable);
    EXPECT_EQ(u, c.attendu) << c.triades << " " << c.espace << " " << c.fine << c.insecable;
  }
}

}  // namespace
