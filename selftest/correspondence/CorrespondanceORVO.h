// The timetable product's description of a base: its containers and links
// chosen by kinds of content.
#pragma once

#include "selftest/correspondence/CorrespondanceAbstraite.h"
#include "selftest/correspondence/InfoBaseXMLORVO.h"

class TCorrespondanceBaseXMLORVO : public TCorrespondanceBaseXML
{
  XI_DECLARER_CLASSE(TCorrespondanceBaseXMLORVO, TCorrespondanceBaseXML)

  // Courses, subjects and disciplines always; the rest as AParam asks.
  // Types are listed with what they refer to first, so that a base read
  // back numbers its containers as the document it was written from did.
  explicit TCorrespondanceBaseXMLORVO(const TypeParametresXML& AParam);

  static TGenerateursConteneurs Generateurs(const TypeParametresXML& AParam);
  static TLiensRessources Liens(const TypeParametresXML& AParam);
};
