#include "invocation/results/ResultatOperationTableau.h"

#include <algorithm>

Boolean TResultatOperationTableau::EstUneErreur()
{
  return !FArticlesEnEchec.empty();
}

Boolean TResultatOperationTableau::EstUneAnnulation()
{
  if (FNombreReussis != 0 || FArticlesAnnules.empty())
    return false;
  return std::ranges::all_of(FArticlesEnEchec, [this](Cardinal numero) {
    return std::ranges::find(FArticlesAnnules, numero) != FArticlesAnnules.end();
  });
}

Boolean TResultatOperationTableau::AjouterResultatObjet(const Exception& AException, Cardinal ANumero,
                                                        TypeOptionOperationTableau AOption)
{
  Intf<IResultat> resultat;
  if (auto* serialisable = dynamic_cast<const EExceptionSerialisable*>(&AException))
  {
    // Its interfaces count no references: asking them changes nothing.
    auto* e = const_cast<EExceptionSerialisable*>(serialisable);
    if (Intf<IExceptionAvecResultat> avecResultat =
          Intf<IInterface>(static_cast<IInterface*>(e)).Query<IExceptionAvecResultat>())
      resultat = avecResultat->GetResultat();
  }
  if (!resultat)
    resultat = Intf<IResultat>(Creer<TErreur>(AException.Message()));
  AjouterResultat(resultat, ANumero, AOption);
  return true;
}

Boolean TResultatOperationTableau::AjouterResultat(const Intf<IResultat>& AResultat, Cardinal ANumero,
                                                   TypeOptionOperationTableau AOption)
{
  if (!AResultat)
  {
    ++FNombreReussis;
    return true;
  }
  if (AResultat.Get() != static_cast<IResultat*>(this))
    TResultat::AjouterResultat(AResultat);
  const Boolean annule = AResultat->EstUneAnnulation();
  const Boolean echec = AResultat->EstUneErreur();
  if (annule)
    FArticlesAnnules.push_back(ANumero);
  if (echec)
  {
    FArticlesEnEchec.push_back(ANumero);
    if (AOption == TypeOptionOperationTableau::OOT_AnnulerSiErreur)
      Lever();
  }
  if (annule || echec)
    return false;
  ++FNombreReussis;
  return true;
}

Intf<IResultat> TResultatOperationTableau::Resultat(TypeOptionOperationTableau AOption)
{
  if (AOption == TypeOptionOperationTableau::OOT_ContinuerSiErreurRetourSucces || GetNombreResultats() > 0)
    return Intf<IResultat>(static_cast<IResultat*>(this));
  return {};
}

void TResultatOperationTableau::EcrireArticles(const Intf<IFormatter>& formatter, const TCardinalDynArray& AArticles)
{
  formatter->EcrireInteger(static_cast<Integer>(AArticles.size()));
  for (Cardinal numero : AArticles)
  {
    Cardinal ident = numero;
    if (FTable && numero != 0)
      ident = FToleranceArticlesAbsents && !FTable->ArticleExiste(numero) ? 0 : FTable->IdentDepuisNumero(numero);
    formatter->EcrireCardinal(ident);
  }
}

Boolean TResultatOperationTableau::LireArticles(const Intf<IFormatter>& formatter, TCardinalDynArray& AArticles)
{
  AArticles.clear();
  // A garbled count is a read failure, not a loop over absent articles.
  Integer nombre = 0;
  if (LireNombreElements(formatter, nombre) < 0)
    return false;
  for (Integer i = 0; i < nombre; ++i)
  {
    Cardinal ident = 0;
    if (formatter->LireCardinal(ident) < 0)
      return false;
    AArticles.push_back(FTable && ident != 0 ? FTable->NumeroDepuisIdent(ident) : ident);
  }
  return true;
}

void TResultatOperationTableau::Serialiser(const Intf<IFormatter>& formatter, TypeClasseFormatSerialisation format)
{
  inherited::Serialiser(formatter, format);
  formatter->EcrireString(FTable ? FTable->GetNomTable() : String());
  formatter->EcrireInteger(FNombreReussis);
  EcrireArticles(formatter, FArticlesEnEchec);
  EcrireArticles(formatter, FArticlesAnnules);
}

void TResultatOperationTableau::Deserialiser(const Intf<IFormatter>& formatter, TypeClasseFormatSerialisation format)
{
  inherited::Deserialiser(formatter, format);
  FTable = nullptr;
  FNombreReussis = 0;
  FArticlesEnEchec.clear();
  FArticlesAnnules.clear();
  String nom;
  if (formatter->LireString(nom) < 0)
    return;
  if (!nom.empty())
    if (Intf<ITablesOperationTableau> tables = formatter->GetContexteSerialisation().Query<ITablesOperationTableau>())
      FTable = tables->TrouverTable(nom);
  Integer reussis = 0;
  if (formatter->LireInteger(reussis) < 0)
    return;
  FNombreReussis = reussis;
  if (LireArticles(formatter, FArticlesEnEchec))
    LireArticles(formatter, FArticlesAnnules);
}

Boolean TResultatOperationTableau::TrouverInterface(const TGUID& iid, void** objet)
{
  return OffrirInterfaces<IResultatOperationTableau, IEditionResultatOperationTableau>(this, iid, objet) ||
         inherited::TrouverInterface(iid, objet);
}

TCardinalDynArray ListeArticlesEnEchec(const Intf<IResultat>& AResultat)
{
  if (Intf<IResultatOperationTableau> tableau = AResultat.Query<IResultatOperationTableau>())
    return tableau->ListeArticlesEnEchec();
  return {};
}

void InitialiserResultatOperationTableau()
{
  TResultatOperationTableau::DeclarerMetaInfoClasse();
}
