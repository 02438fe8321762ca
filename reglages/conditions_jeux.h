// Conditional values of settings sets: if-then-else, or and not over the
// core library's conditions, their evaluation and their text form, and the
// element that carries one.
//
// Expressions are plain values: copies refer to the same settings, never
// copy them. Evaluation reads the settings anew at each call.
#pragma once

#include <sstream>
#include <string>
#include <utility>

#include "kdt/jeux_de_reglages.h"

namespace logique_declarative {

using jeux_de_reglages::sEstEgal;
using jeux_de_reglages::sEtBinaire;
using jeux_de_reglages::ValeurAbstraite;

template <class E>
struct sNon {
  E expression;
};

template <class E1, class E2>
struct OpOu {
  OpOu(E1 premier, E2 second) : expressions(std::move(premier), std::move(second)) {}
  std::pair<E1, E2> expressions;
};

template <class C, class V, class F>
struct sSi {
  sSi(C c, V vrai, F faux) : expression(std::move(c)), valeurSiVrai(std::move(vrai)), valeurSiFaux(std::move(faux)) {}
  C expression;
  V valeurSiVrai;
  F valeurSiFaux;
};

using SiEgal = sSi<sEstEgal, ValeurAbstraite, ValeurAbstraite>;

// sSi(condition, a, b) with two integers.
inline SiEgal Si(sEstEgal condition, std::int32_t siVrai, std::int32_t siFaux) {
  return SiEgal(std::move(condition), ValeurAbstraite(siVrai), ValeurAbstraite(siFaux));
}

// Evaluation: conditions give a boolean, values and sSi a value. OpOu does
// not evaluate its second operand when the first is true; sSi evaluates only
// the branch chosen.
inline bool Evalue(const sEstEgal& c) { return c(); }
inline bool Evalue(const sEtBinaire& c) { return c(); }
template <class E>
bool Evalue(const sNon<E>& n) {
  return !Evalue(n.expression);
}
template <class E1, class E2>
bool Evalue(const OpOu<E1, E2>& o) {
  return Evalue(o.expressions.first) || Evalue(o.expressions.second);
}

inline ValeurAbstraite Valeur(const ValeurAbstraite& v) { return v; }
template <class C, class V, class F>
ValeurAbstraite Valeur(const sSi<C, V, F>& s) {
  return Evalue(s.expression) ? Valeur(s.valeurSiVrai) : Valeur(s.valeurSiFaux);
}

// Text form: composites as blocks "{" … "}," opened by their operator line;
// leaves by the core library's serialisers.
inline void ImprimeExpression(std::ostream& s, const sEstEgal& c) { jeux_de_reglages::SerialiseElement(s, c); }
inline void ImprimeExpression(std::ostream& s, const sEtBinaire& c) { jeux_de_reglages::SerialiseElement(s, c); }
inline void ImprimeExpression(std::ostream& s, const ValeurAbstraite& v) { jeux_de_reglages::SerialiseElement(s, v); }

template <class E>
void ImprimeExpression(std::ostream& s, const sNon<E>& n) {
  s << "{\n" << std::flush;
  s << "operateur: "
    << "\"Non\"," << '\n'
    << std::flush;
  s << "expression: ";
  ImprimeExpression(s, n.expression);
  s << "}," << '\n' << std::flush;
}

template <class E1, class E2>
void ImprimeExpression(std::ostream& s, const OpOu<E1, E2>& o) {
  s << "{\n" << std::flush;
  s << "operateur: "
    << "\"Ou\"," << '\n'
    << std::flush;
  s << "expressions: [" << '\n' << std::flush;
  ImprimeExpression(s, o.expressions.first);
  ImprimeExpression(s, o.expressions.second);
  s << "]," << '\n' << std::flush;
  s << "}," << '\n' << std::flush;
}

template <class C, class V, class F>
void ImprimeExpression(std::ostream& s, const sSi<C, V, F>& si) {
  s << "{\n" << std::flush;
  s << "operateur: "
    << "\"Si\"," << '\n'
    << std::flush;
  s << "expression: ";
  ImprimeExpression(s, si.expression);
  s << "valeurSiVrai: ";
  ImprimeExpression(s, si.valeurSiVrai);
  std::ostringstream faux;
  ImprimeExpression(faux, si.valeurSiFaux);
  if (!faux.str().empty()) s << "valeurSiFaux: " << faux.str();
  s << "}," << '\n' << std::flush;
}

}  // namespace logique_declarative

namespace reglages_fr {

// An element whose value is the expression's, evaluated when the set is
// applied; its text is the setting's key, ": " and the expression's text.
// Value and text functions each own a copy of the expression.
template <class C, class V, class F>
jeux_de_reglages::ElementJeuDeReglages ElementConditionnel(Reglage* reglage,
                                                           logique_declarative::sSi<C, V, F> expression) {
  auto valeur = [expression] { return logique_declarative::Valeur(expression); };
  auto texte = [reglage, expression] {
    std::ostringstream s;
    jeux_de_reglages::SerialiseCleReglage(s, reglage);
    s << ": ";
    logique_declarative::ImprimeExpression(s, expression);
    return s.str();
  };
  return jeux_de_reglages::ElementJeuDeReglages(reglage, std::move(valeur), std::move(texte));
}

}  // namespace reglages_fr
