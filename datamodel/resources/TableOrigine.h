// The shape of the small reference tables whose rows are a label and an
// origin: a row of origin 0 was made by a user, every other origin names
// one predefined row, which the table holds at most once and protects
// against change and deletion.
//
//   class TXiGrade : public TXiFenOrigine<TypeGrade, OCG_Pre_AE> { ... };
#pragma once

#include "datamodel/timetable/TableFen.h"
#include "foundation/runtime/Types.h"

template <class T, auto DerniereOrigine>
class TXiFenOrigine : public TXiFen<T>
{
  XI_DECLARER_CLASSE(TXiFenOrigine, TXiFen<T>)

  using TypeOrigine = decltype(DerniereOrigine);

  // AProtegerPredefinis: whether the predefined rows refuse change and
  // deletion.
  explicit TXiFenOrigine(Boolean AProtegerPredefinis = true) : FProtegerPredefinis(AProtegerPredefinis)
  {
    IndexLibelle = this->DeclarerIndex(true, {u"Libelle"});
    IndexOrigine = this->DeclarerIndexAvecFiltre({u"OrigineCreation"}, [](const T& AContenu) {
      return EstOriginePredefinie(AContenu.OrigineCreation) ? modeUnique : modeNonIndexe;
    });
  }

  static Boolean EstOriginePredefinie(TypeOrigine AOrigine)
  {
    return static_cast<Integer>(AOrigine) >= 1 &&
           static_cast<Integer>(AOrigine) <= static_cast<Integer>(DerniereOrigine);
  }

  // The row exists and its origin is a predefined one.
  Boolean EstPredefini(Cardinal ANumero) const
  {
    const T* c = this->Contenu(ANumero);
    return c && EstOriginePredefinie(c->OrigineCreation);
  }
  // The row of a predefined origin; 0 for a user origin or when absent.
  Cardinal ArticleDOrigine(TypeOrigine AOrigine)
  {
    if (!EstOriginePredefinie(AOrigine))
      return 0;
    T cle{};
    cle.OrigineCreation = AOrigine;
    return this->ChercherNumero(IndexOrigine, cle, 1);
  }
  // Exactly that label (the index ignores case); 0 when none.
  Cardinal ArticleDeLibelle(const String& ALibelle)
  {
    T cle{};
    cle.Libelle = ALibelle;
    const Cardinal numero = this->ChercherNumero(IndexLibelle, cle, 0);
    return numero != 0 && this->ValeurChamp(numero, &T::Libelle) == ALibelle ? numero : 0;
  }

  Boolean ModificationAutorisee(Cardinal ANumero) override
  {
    return !(FProtegerPredefinis && EstPredefini(ANumero)) && inherited::ModificationAutorisee(ANumero);
  }
  Boolean SuppressionAutorisee(Cardinal ANumero) override
  {
    return !(FProtegerPredefinis && EstPredefini(ANumero)) && inherited::SuppressionAutorisee(ANumero);
  }

  TIndexComparaison<T>* IndexLibelle;
  TIndexComparaison<T>* IndexOrigine;

private:
  Boolean FProtegerPredefinis;
};
