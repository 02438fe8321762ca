/*
 * Escapes the text first and adds the break tags afterwards, since tags inserted earlier would be
 * escaped and shown as characters.
 */
#include "verbule/texte_html.h"

#include "verbule/xml_ouvrage.h"

kdt::ChaineN DonneChaineHTML(const kdt::ChaineN& texte, const ContextePerso&, int) {
  const kdt::ChaineN echappe = EchappeXML(texte);
  kdt::ChaineN html("");
  for (std::size_t i = 0; i < echappe.Longueur(); ++i) {
    if (echappe[i] == u'\n')
      html += kdt::ChaineN("<br/>");
    else
      html.AjouteFin(echappe[i]);
  }
  return html;
}
