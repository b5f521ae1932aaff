// The teacher functions. The predefined functions are protected by number:
// the initial rows note each one, and the noted set follows the table's
// transactions, so a rollback forgets a number noted inside it.
#pragma once

#include "datamodel/resources/TableOrigine.h"
#include "datamodel/values/DescriptionsEnumerations.h"
#include "engine/tables/InfosChamps.h"
#include "foundation/runtime/Types.h"

#include <vector>

enum TypeOrigineCreationFonctionProf : Byte
{
  OCFP_Utilisateur,
  OCFP_Pre_Enseignement,
  OCFP_Pre_Direction,
  OCFP_Pre_Surveillant,
  OCFP_Pre_Education,
  OCFP_Pre_Documentation,
  OCFP_Pre_AssistEtr
};
XI_DECRIRE_ENUMERATION(TypeOrigineCreationFonctionProf, u"OCFP_Utilisateur", u"OCFP_Pre_Enseignement",
                       u"OCFP_Pre_Direction", u"OCFP_Pre_Surveillant", u"OCFP_Pre_Education", u"OCFP_Pre_Documentation",
                       u"OCFP_Pre_AssistEtr")

struct TypeFonctionProf
{
  Cardinal Ident = 0;
  TypeOrigineCreationFonctionProf OrigineCreation = OCFP_Utilisateur;
  String Libelle;
};

const TDescriptionRecord& DecrireRecord(const TypeFonctionProf*);

class TEtatXiFonctionProf : public TEtatXiFen
{
  XI_DECLARER_CLASSE(TEtatXiFonctionProf, TEtatXiFen)

  TEtatXiFonctionProf() = default;

  std::vector<Cardinal> Protegees;
};

using TXiFonctionProf_Base = TXiFenOrigine<TypeFonctionProf, OCFP_Pre_AssistEtr>;

class TXiFonctionProf : public TXiFonctionProf_Base
{
  XI_DECLARER_CLASSE(TXiFonctionProf, TXiFonctionProf_Base)

  // Protection goes by the noted numbers, not by origin.
  TXiFonctionProf() : TXiFonctionProf_Base(false) { DeclarerTableDeMemeType<TXiFonctionProf>(); }

  void NoterFonctionProtegee(Cardinal ANumero);
  Boolean EstFonctionProtegee(Cardinal ANumero) const;
  Cardinal FonctionDeLibelle(const String& ALibelle) { return ArticleDeLibelle(ALibelle); }

  Boolean ModificationAutorisee(Cardinal ANumero) override;
  Boolean SuppressionAutorisee(Cardinal ANumero) override;
  void Vider() override;

protected:
  TEtatXi* CreerEtat() const override { return ::Creer<TEtatXiFonctionProf>(); }
  void SauverEtat(TEtatXi& AEtat) const override;
  void CopierEtat(const TEtatXi& ASource) override;

private:
  std::vector<Cardinal> FProtegees;
};
