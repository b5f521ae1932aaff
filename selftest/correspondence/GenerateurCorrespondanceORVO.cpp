#include "selftest/correspondence/GenerateurCorrespondanceORVO.h"

#include "selftest/correspondence/InfoBaseXMLORVO.h"

TypeParametresXML TGenerateurCorrespondanceORVO::ParametresLectureNormale()
{
  using P = TypeParametreCreationXML;
  TypeParametresXML p;
  for (P kind : {P::AvecClasse, P::AvecGrp, P::AvecProf, P::AvecInfoProf, P::AvecSalles, P::AvecGroupeSalles,
                 P::AvecContr, P::AvecPlace, P::AvecDiag, P::AvecDispo})
    p.Inclure(kind);
  return p;
}

Possede<TCorrespondanceBaseXML> TGenerateurCorrespondanceORVO::GenererParGui(StringView)
{
  return GenererLectureNormale();
}

Possede<TCorrespondanceBaseXML> TGenerateurCorrespondanceORVO::GenererLectureNormale()
{
  return CreerPossede<TCorrespondanceBaseXMLORVO>(ParametresLectureNormale());
}

Possede<TCorrespondanceBaseXML> TGenerateurCorrespondanceORVO::GenererEcritureNormale()
{
  TypeParametresXML p = ParametresLectureNormale();
  p.Exclure(TypeParametreCreationXML::AvecDiag);
  return CreerPossede<TCorrespondanceBaseXMLORVO>(p);
}

Possede<TCorrespondanceBaseXML> TGenerateurCorrespondanceORVO::GenererXMLAnonyme()
{
  TypeParametresXML p = ParametresLectureNormale();
  p.Inclure(TypeParametreCreationXML::AvecAnonym);
  return CreerPossede<TCorrespondanceBaseXMLORVO>(p);
}

Possede<TInfoBaseXML> TGenerateurCorrespondanceORVO::GenererInfoBase()
{
  return CreerPossede<TInfoBaseXMLORVO>();
}

TypeEnsembleCardinal TGenerateurCorrespondanceORVO::ListeRessources(StringView AType)
{
  TypeEnsembleCardinal numeros;
  auto* acces = dynamic_cast<TAccesBaseXiFen*>(FIBase);
  if (AType != u"Cours" || !acces || !acces->Base())
    return numeros;
  for (Cardinal numero : acces->Base()->Cours->GetNumerosArticles())
    numeros.Add(numero);
  return numeros;
}
