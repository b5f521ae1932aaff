// What the tests of the courses and links share: a school base written
// through the services' stand-in, and a document read through the product's
// description.
#pragma once

#include "datamodel/schoolbase/ArticlesInitiauxBaseXiFen.h"
#include "selftest/correspondence/CorrespondanceORVO.h"
#include "selftest/correspondence/InfoBaseXMLORVO.h"
#include "services/fixture/ServicesFixtureFen.h"

#include <cstring>
#include <string>

// A new school base with its protected rows and the services' stand-in;
// members in the order they depend on each other.
struct TBaseCoursXMLEssai
{
  Possede<TBaseXiFen> Base = CreerPossede<TBaseXiFen>();
  TServicesFixtureFen Services{Base.get()};
  TAccesBaseXiFen Acces{Base.get()};

  TBaseCoursXMLEssai()
  {
    DeclarerArticlesInitiauxBaseXiFen(*Base);
    Base->CreerArticlesInitiaux(nullptr, false);
  }

  // The articles the containers and links write.
  Integer ArticlesEcrits() const
  {
    TBaseXiFen& b = *Base;
    return b.Classe->NbArticles() + b.Partition->NbArticles() + b.PartieDeClasse->NbArticles() +
           b.Groupe->NbArticles() + b.Matiere->NbArticles() + b.Professeur->NbArticles() + b.Salle->NbArticles() +
           b.Cours->NbArticles() + b.RelationCoursRessource->NbArticles() + b.ContrainteMatiereClasse->NbArticles();
  }
};

// The kinds of content of a document of courses.
inline TypeParametresXML ParametresCoursEssai(Boolean AAvecPlacements)
{
  using P = TypeParametreCreationXML;
  TypeParametresXML p{P::AvecClasse, P::AvecGrp, P::AvecProf, P::AvecSalles, P::AvecGroupeSalles, P::AvecContr};
  if (AAvecPlacements)
    p.Inclure(P::AvecPlace);
  return p;
}

// A document's base description and description.
struct TDocumentCoursEssai
{
  TDocumentXML Document;
  Possede<TInfoBaseXMLORVO> Info = CreerPossede<TInfoBaseXMLORVO>();
  Possede<TCorrespondanceBaseXMLORVO> Correspondance;

  explicit TDocumentCoursEssai(const std::string& ATexte, Boolean AAvecPlacements = false)
  {
    Document.ChargerTexte(ATexte);
    Info->LireXML(Document.Racine().Enfant(u"InfoBase"));
    Correspondance = CreerPossede<TCorrespondanceBaseXMLORVO>(ParametresCoursEssai(AAvecPlacements));
    Correspondance->SetInfoBase(Info.get());
    Correspondance->LireXML(Document.Racine());
  }
};

inline std::string XMLCoursEssai(TCorrespondanceBaseXML& ACorrespondance, TInfoBaseXMLORVO& AInfo)
{
  TDocumentXML document;
  TNoeudXML racine = document.CreerRacine(u"InfoORVO");
  AInfo.EcrireXML(racine.AjouterEnfant(u"InfoBase"));
  ACorrespondance.EcrireXML(racine);
  return document.TexteUtf8();
}

inline std::string DifferencesCoursEssai(const TDynErreurAbs& AErreurs)
{
  String texte;
  for (const TypeErreurAbs& e : AErreurs)
    texte += e.Genre + u" " + IntToStr(static_cast<Int64>(e.Numero)) + u" : " + e.Erreur + u"\n";
  return ChaineVersUtf8(texte);
}

// The text with its one occurrence of ARemplace replaced; empty when it
// does not occur once.
inline std::string RemplacerCoursEssai(std::string ATexte, const char* ARemplace, const char* APar)
{
  const std::size_t position = ATexte.find(ARemplace);
  if (position == std::string::npos || ATexte.find(ARemplace, position + 1) != std::string::npos)
    return {};
  return ATexte.replace(position, std::strlen(ARemplace), APar);
}
